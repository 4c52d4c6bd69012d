#pragma once

#include "audio_mixer.h"
#include "microphone_capture.h"
#include "pcm16_converter.h"
#include "system_audio_capture.h"

#include <memory>
#include <mutex>

namespace lexavo {

/// The microphone and the computer's own audio as one 16 kHz mono stream: each source is
/// converted on its own thread and the two are summed period by period, so the recogniser
/// hears one signal. Each source is captured once.
class MixedCapture : public AudioCapture {
public:
    MixedCapture(AudioCallbacks callbacks, MicrophoneCapture::Options microphone,
                 SystemAudioCapture::Options system);
    ~MixedCapture() override;

    void start();
    void stop() override;

private:
    AudioCallbacks sourceCallbacks(AudioMixer::Input input, Pcm16Converter &converter);
    void mix(AudioMixer::Input input, const QByteArray &pcm16);

    AudioCallbacks m_callbacks;
    Pcm16Converter m_microphoneConverter;
    Pcm16Converter m_systemConverter;
    std::unique_ptr<MicrophoneCapture> m_microphone;
    std::unique_ptr<SystemAudioCapture> m_system;

    std::mutex m_mixMutex;
    AudioMixer m_mixer;
    bool m_isMixing = false;
    bool m_didReportFailure = false;
    std::array<bool, 2> m_failed{}; ///< by AudioMixer::Input, under the mixing lock
};

} // namespace lexavo
