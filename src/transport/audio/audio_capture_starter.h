#pragma once

#include "microphone_capture.h"
#include "system_audio_capture.h"
#include "transport/audio/audio_seam.h"

namespace lexavo {

struct AudioCaptureOptions {
    MicrophoneCapture::Options microphone;
    SystemAudioCapture::Options system;
};

/// The starter the socket client uses: the microphone for `mic`, the computer's own audio for
/// `system`, and both mixed into one stream for `both`.
AudioCaptureStarter makeAudioCaptureStarter(AudioCaptureOptions options = {});

} // namespace lexavo
