#include "audio_capture_starter.h"

#include "mixed_capture.h"

namespace lexavo {

AudioCaptureStarter makeAudioCaptureStarter(AudioCaptureOptions options) {
    return [options](AudioSource source,
                     AudioCallbacks callbacks) -> std::unique_ptr<AudioCapture> {
        switch (source) {
        case AudioSource::Mic: {
            auto capture =
                std::make_unique<MicrophoneCapture>(std::move(callbacks), options.microphone);
            capture->start();
            return capture;
        }
        case AudioSource::System: {
            auto capture =
                std::make_unique<SystemAudioCapture>(source, std::move(callbacks), options.system);
            capture->start();
            return capture;
        }
        case AudioSource::Both: {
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
