#pragma once

#include "microphone_capture.h"
#include "pcm16_converter.h"
#include "system_audio_capture.h"
#include "transport/audio/audio_seam.h"

namespace lexavo {

struct AudioCaptureOptions {
    MicrophoneCapture::Options microphone;
    SystemAudioCapture::Options system;
};

/// The starter the socket client uses: the microphone for `mic`, the computer's own audio for
/// `system`, and both mixed into one stream for `both`. Whichever it is, its buffers arrive as
/// 16 kHz mono 16-bit, converted once, on the capture's own thread.
AudioCaptureStarter makeAudioCaptureStarter(AudioCaptureOptions options = {});

/// Callbacks that hand each captured buffer on to `callbacks` as 16 kHz mono 16-bit, converted
/// by `converter` on the calling (capture) thread; the converter must outlive every call.
AudioCallbacks convertingCallbacks(AudioCallbacks callbacks, Pcm16Converter &converter);

} // namespace lexavo
