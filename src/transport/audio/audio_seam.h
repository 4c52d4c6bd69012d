#pragma once

#include "domain/audio_devices.h"
#include "domain/choices.h"
#include "domain/session_status.h"
#include "domain/user_text.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

namespace lexavo {

/// Layout of a captured PCM buffer: interleaved samples of one type.
struct PcmFormat {
    enum class Sample { Int16, Int32, Float32 };

    int sampleRate = 0;
    int channelCount = 0;
    Sample sample = Sample::Int16;

    int bytesPerFrame() const { return channelCount * (sample == Sample::Int16 ? 2 : 4); }
    bool isValid() const { return sampleRate > 0 && channelCount > 0; }
    bool operator==(const PcmFormat &) const = default;
};

/// What a running capture reports back to the socket client.
struct AudioCallbacks {
    /// A captured buffer; called on the capture's own thread.
    std::function<void(const PcmFormat &, QByteArrayView)> buffer;
    /// A status text for the banner, with what it reports (`CaptureStarted` or
    /// `CaptureFailed`), which decides its kind; called on the main thread.
    std::function<void(StatusReason, const UserText &)> status;
    /// The capture could not start or stopped for good; called on the main thread.
    std::function<void()> failed;
    /// The device went away mid-session and the capture waits for one to return (its status
    /// text says so first); called on the main thread.
    std::function<void()> lost;
    /// After `lost`: a device is back and buffers flow again; called on the main thread.
    std::function<void()> recovered;
};

/// A started capture (microphone, system audio, or both mixed).
class AudioCapture {
public:
    virtual ~AudioCapture() = default;
    /// Returns at once; no buffer is delivered after it returns.
    virtual void stop() = 0;
};

/// Starts the capture for a source on the chosen devices; returns nothing when there is nothing
/// to start.
using AudioCaptureStarter = std::function<std::unique_ptr<AudioCapture>(
    AudioSource, const AudioDeviceChoice &, AudioCallbacks)>;

} // namespace lexavo
