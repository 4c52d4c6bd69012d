#include "mixed_capture.h"

namespace lexavo {

MixedCapture::MixedCapture(AudioCallbacks callbacks, MicrophoneCapture::Options microphone,
                           SystemAudioCapture::Options system)
    : m_callbacks(std::move(callbacks)) {
    m_microphone = std::make_unique<MicrophoneCapture>(
        sourceCallbacks(AudioMixer::Input::Microphone, m_microphoneConverter),
        std::move(microphone));
    m_system = std::make_unique<SystemAudioCapture>(
        AudioSource::Both, sourceCallbacks(AudioMixer::Input::System, m_systemConverter),
        std::move(system));
}

MixedCapture::~MixedCapture() {
    stop();
}

AudioCallbacks MixedCapture::sourceCallbacks(AudioMixer::Input input, Pcm16Converter &converter) {
    AudioCallbacks callbacks;
    // Each converter is only used on its own source's capture thread.
    callbacks.buffer = [this, input, &converter](const PcmFormat &format, QByteArrayView bytes) {
        if (auto pcm16 = converter.convertToPCM16(format, bytes))
            mix(input, *pcm16);
    };
    callbacks.status = m_callbacks.status;
    // A source that fails has said why; the other goes on alone. The capture as a whole fails
    // only once neither is left.
    callbacks.failed = [this, input] {
        bool noneLeft = false;
        {
            std::lock_guard lock(m_mixMutex);
            m_failed[static_cast<std::size_t>(input)] = true;
            m_mixer.endInput(input);
            noneLeft = m_failed[0] && m_failed[1];
        }
        if (!noneLeft || m_didReportFailure)
            return;
        m_didReportFailure = true;
        if (m_callbacks.failed)
            m_callbacks.failed();
    };
    return callbacks;
}

void MixedCapture::mix(AudioMixer::Input input, const QByteArray &pcm16) {
    std::lock_guard lock(m_mixMutex);
    if (!m_isMixing)
        return;
    for (const QByteArray &period : m_mixer.push(input, pcm16))
        if (m_callbacks.buffer)
            m_callbacks.buffer(Pcm16Converter::targetFormat, period);
}

void MixedCapture::start() {
    {
        std::lock_guard lock(m_mixMutex);
        m_isMixing = true;
        m_mixer.clear();
        m_failed = {};
    }
    m_didReportFailure = false;
    m_microphone->start();
    m_system->start();
}

void MixedCapture::stop() {
    m_microphone->stop();
    m_system->stop();
    std::lock_guard lock(m_mixMutex);
    m_isMixing = false;
    m_mixer.clear();
}

} // namespace lexavo
