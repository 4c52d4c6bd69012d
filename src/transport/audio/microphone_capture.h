#pragma once

#include "main_thread_relay.h"
#include "transport/audio/audio_seam.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <pulse/def.h>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_server_info;
struct pa_source_info;

namespace lexavo {

/// Records the desktop's default input (PulseAudio's default source, which Qt's device list
/// does not know) in 100 ms buffers on the client library's thread. Follows the default when it
/// changes; when no input is left mid-session it says so, waits, and resumes by itself once one
/// returns.
class MicrophoneCapture : public AudioCapture {
public:
    struct Options {
        /// Whether the platform lets this application record; Linux never asks the user.
        std::function<bool()> permission = [] { return true; };
        /// The chosen input's stable name; empty follows the desktop's default. While the
        /// chosen one is not connected the default records, and it takes over again when it
        /// returns.
        QString sourceName;
        /// What the user knows the chosen input as, for the texts that name it.
        QString sourceLabel;
    };

    // Marked for translation; each report is translated when it is made.
    static constexpr const char *deniedText =
        QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture",
                          "Microphone access denied. Enable it in the sound settings of this "
                          "computer.");
    static constexpr const char *noDeviceText = QT_TRANSLATE_NOOP(
        "lexavo::MicrophoneCapture", "Microphone capture failed: no input device available.");
    static constexpr const char *startedText =
        QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture", "Microphone capture started.");
    static constexpr const char *lostText =
        QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture",
                          "Microphone unavailable: the input device was removed. Captions go on "
                          "when a microphone is connected.");
    static constexpr const char *resumedText =
        QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture", "Microphone capture resumed.");
    static constexpr const char *substitutedText = QT_TRANSLATE_NOOP(
        "lexavo::MicrophoneCapture", "The microphone “%1” is not connected. Recording from the "
                                     "default microphone instead.");
    static constexpr const char *chosenBackText =
        QT_TRANSLATE_NOOP("lexavo::MicrophoneCapture", "Recording from the microphone “%1” again.");

    explicit MicrophoneCapture(AudioCallbacks callbacks);
    MicrophoneCapture(AudioCallbacks callbacks, Options options);
    ~MicrophoneCapture() override;

    /// Call on the main thread; the outcome arrives as a status text.
    void start();
    /// Call on the main thread; afterwards no buffer is delivered and no stream is left.
    void stop() override;

    /// 100 ms of input, never fewer than 1024 frames.
    static int bufferFrames(int sampleRate);

private:
    static void onContextState(pa_context *context, void *self);
    static void onServerInfo(pa_context *context, const pa_server_info *info, void *self);
    static void onSourceInfo(pa_context *context, const pa_source_info *info, int eol, void *self);
    static void onChosenSourceInfo(pa_context *context, const pa_source_info *info, int eol,
                                   void *self);
    static void onStreamState(pa_stream *stream, void *self);
    static void onStreamRead(pa_stream *stream, size_t length, void *self);
    static void onServerEvent(pa_context *context, pa_subscription_event_type type, unsigned index,
                              void *self);

    void resolveInput();
    void resolveDefaultInput();
    UserText chosenText(const char *text) const;
    void connectStream(const pa_source_info &source);
    void dropStream();
    void noInput();
    void failWith(const UserText &text);
    void report(StatusReason reason, const UserText &text);
    void teardown();
    bool isRunning() const { return m_isActive && !m_isStopping; }

    AudioCallbacks m_callbacks;
    Options m_options;
    std::unique_ptr<MainThreadRelay> m_relay;

    // Everything below is guarded by the client library's loop lock.
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    QByteArray m_sourceName;
    PcmFormat m_format;
    qsizetype m_bufferBytes = 0;
    QByteArray m_pending;
    bool m_isActive = false;
    bool m_isStopping = false;
    bool m_hasStarted = false;
    bool m_isLost = false; ///< no input left; waiting for one to return
    int m_failedReconnects = 0;
    bool m_isSubstituting = false; ///< the chosen input is missing: the default records
    /// What the next stream to become ready says: the substitution, or the chosen one's return.
    const char *m_nextAnnouncement = nullptr;
};

} // namespace lexavo
