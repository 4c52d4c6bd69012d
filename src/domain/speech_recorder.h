#pragma once

#include "audio_devices.h"

#include <QByteArrayView>
#include <functional>

namespace lexavo {

/// Records the chosen microphone for the app itself (not for a session), as 16 kHz mono signed
/// 16-bit samples.
class SpeechRecorder {
public:
    /// Called on the capture's own thread.
    using Samples = std::function<void(QByteArrayView pcm16)>;

    virtual ~SpeechRecorder() = default;
    /// Starts recording `devices.input`; false when there is nothing to record from.
    virtual bool start(const AudioDeviceChoice &devices, Samples samples) = 0;
    /// Returns at once; no samples are delivered after it returns.
    virtual void stop() = 0;
};

} // namespace lexavo
