#pragma once

#include "main_thread_relay.h"
#include "transport/audio/audio_seam.h"

#include <QByteArray>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <mutex>

class QAudioSource;
class QIODevice;
class QMediaDevices;
class QObject;

namespace lexavo {

/// Captures the default audio input in 100 ms buffers on a thread of its own, and moves to the
/// new default input when the current one goes away or another becomes the default.
class MicrophoneCapture : public AudioCapture {
public:
    struct Options {
        /// Whether the platform lets this application record; Linux never asks the user.
        std::function<bool()> permission = [] { return true; };
    };

    // Marked for translation; each report is translated when it is made.
    static constexpr const char *deniedText =
        QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture",
                          "Microphone access denied. Enable it in System Settings > Privacy & "
                          "Security > Microphone.");
    static constexpr const char *noDeviceText = QT_TRANSLATE_NOOP(
        "lexavo::MicrophoneCapture", "Microphone capture failed: no input device available.");
    static constexpr const char *startedText =
        QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture", "Microphone capture started.");

    explicit MicrophoneCapture(AudioCallbacks callbacks);
    MicrophoneCapture(AudioCallbacks callbacks, Options options);
    ~MicrophoneCapture() override;

    /// Call on the main thread; the outcome arrives as a status text.
    void start();
    /// Call on the main thread; waits for a buffer being delivered, then none follows.
    void stop() override;

    /// 100 ms of input, never fewer than 1024 frames.
    static int bufferFrames(int sampleRate);

private:
    bool openDefaultInput();
    void closeSource();
    void onInputsChanged();
    void onSourceStopped();
    void deliver(const QByteArray &data);
    void reportFailure(const UserText &text);

    AudioCallbacks m_callbacks;
    Options m_options;
    std::unique_ptr<MainThreadRelay> m_relay;
    std::unique_ptr<QMediaDevices> m_devices;
    QThread m_thread;
    QObject *m_worker = nullptr;      // lives on m_thread
    QAudioSource *m_source = nullptr; // lives on m_thread
    QByteArray m_deviceId;

    std::mutex m_deliveryMutex;
    bool m_isDelivering = false;
    PcmFormat m_format;
    qsizetype m_bufferBytes = 0;
    QByteArray m_pending;
    int m_reopensWithoutData = 0;
};

} // namespace lexavo
