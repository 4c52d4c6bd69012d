#include "audio_capture_starter.h"

#include "mixed_capture.h"

namespace lexavo {

namespace {

// One source's capture behind the converter its buffers pass through; a new stream gets a new
// converter, so no tail of the one before leaks into it.
class ConvertedCapture : public AudioCapture {
public:
    using Make = std::function<std::unique_ptr<AudioCapture>(AudioCallbacks)>;
    ConvertedCapture(AudioCallbacks callbacks, const Make &make)
        : m_capture(make(convertingCallbacks(std::move(callbacks), m_converter))) {}
    void stop() override { m_capture->stop(); }

private:
    Pcm16Converter m_converter; // outlives the capture that calls it
    std::unique_ptr<AudioCapture> m_capture;
};

} // namespace

AudioCallbacks convertingCallbacks(AudioCallbacks callbacks, Pcm16Converter &converter) {
    callbacks.buffer = [deliver = std::move(callbacks.buffer), &converter](const PcmFormat &format,
                                                                           QByteArrayView bytes) {
        if (std::optional<QByteArray> pcm16 = converter.convertToPCM16(format, bytes))
            deliver(Pcm16Converter::targetFormat, *pcm16);
    };
    return callbacks;
}

AudioCaptureStarter makeAudioCaptureStarter(AudioCaptureOptions fixed) {
    return [fixed = std::move(fixed)](AudioSource source, const AudioDeviceChoice &devices,
                                      AudioCallbacks callbacks) -> std::unique_ptr<AudioCapture> {
        // Options given when the starter was made (tests) win over the user's choice.
        AudioCaptureOptions options = fixed;
        if (options.microphone.sourceName.isEmpty()) {
            options.microphone.sourceName = devices.input;
            options.microphone.sourceLabel = devices.inputLabel;
        }
        if (options.system.sinkName.isEmpty()) {
            options.system.sinkName = devices.output;
            options.system.sinkLabel = devices.outputLabel;
        }
        switch (source) {
        case AudioSource::Mic:
            return std::make_unique<ConvertedCapture>(
                std::move(callbacks), [&options](AudioCallbacks converting) {
                    auto capture = std::make_unique<MicrophoneCapture>(std::move(converting),
                                                                       options.microphone);
                    capture->start();
                    return std::unique_ptr<AudioCapture>(std::move(capture));
                });
        case AudioSource::System:
            return std::make_unique<ConvertedCapture>(
                std::move(callbacks), [&options, source](AudioCallbacks converting) {
                    auto capture = std::make_unique<SystemAudioCapture>(
                        source, std::move(converting), options.system);
                    capture->start();
                    return std::unique_ptr<AudioCapture>(std::move(capture));
                });
        case AudioSource::Both: {
            // Converts each source on its own thread before mixing.
            auto capture = std::make_unique<MixedCapture>(std::move(callbacks), options.microphone,
                                                          options.system);
            capture->start();
            return capture;
        }
        }
        return nullptr;
    };
}

} // namespace lexavo
