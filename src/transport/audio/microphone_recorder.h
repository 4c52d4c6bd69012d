#pragma once

#include "audio_seam.h"
#include "domain/speech_recorder.h"

#include <memory>

namespace lexavo {

/// Records the chosen microphone through the same capture a session uses, converted to
/// 16 kHz mono 16-bit on the capture's thread.
class MicrophoneRecorder : public SpeechRecorder {
public:
    explicit MicrophoneRecorder(AudioCaptureStarter starter);
    ~MicrophoneRecorder() override;

    bool start(const AudioDeviceChoice &devices, Samples samples) override;
    void stop() override;

private:
    AudioCaptureStarter m_starter;
    std::unique_ptr<AudioCapture> m_capture;
};

} // namespace lexavo
