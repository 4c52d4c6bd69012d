#include "microphone_recorder.h"

namespace lexavo {

MicrophoneRecorder::MicrophoneRecorder(AudioCaptureStarter starter)
    : m_starter(std::move(starter)) {}

MicrophoneRecorder::~MicrophoneRecorder() {
    stop();
}

bool MicrophoneRecorder::start(const AudioDeviceChoice &devices, Samples samples) {
    stop();
    if (!m_starter)
        return false;
    AudioCallbacks callbacks;
    callbacks.buffer = [samples = std::move(samples)](const PcmFormat &, QByteArrayView pcm16) {
        samples(pcm16);
    };
    m_capture = m_starter(AudioSource::Mic, devices, std::move(callbacks));
    return m_capture != nullptr;
}

void MicrophoneRecorder::stop() {
    if (std::unique_ptr<AudioCapture> capture = std::move(m_capture))
        capture->stop();
}

} // namespace lexavo
