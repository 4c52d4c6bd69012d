#pragma once

#include "main_thread_relay.h"
#include "transport/audio/audio_seam.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <pulse/def.h>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_server_info;
struct pa_sink_info;

namespace lexavo {

/// Records what the computer plays: the monitor of the default output device, through the
/// PulseAudio client protocol (served by PulseAudio and by PipeWire alike), as 48 kHz stereo
/// float on the client library's own thread. Follows the default output when it changes.
class SystemAudioCapture : public AudioCapture {
public:
    struct Options {
        /// Empty: the server's default output; otherwise that output by name. While the chosen
        /// one is not connected the default's monitor records, until it returns.
        QString sinkName;
        /// What the user knows the chosen output as, for the texts that name it.
        QString sinkLabel;
        /// Frames per delivered buffer (100 ms).
        int bufferFrames = 4800;
    };

    static constexpr PcmFormat captureFormat{48000, 2, PcmFormat::Sample::Float32};

    SystemAudioCapture(AudioSource source, AudioCallbacks callbacks);
    SystemAudioCapture(AudioSource source, AudioCallbacks callbacks, Options options);
    ~SystemAudioCapture() override;

    /// Returns at once; progress and failure arrive as status texts. A second start while one
    /// is active does nothing.
    void start();
    /// Returns at once; afterwards no buffer is delivered and no stream is left on the server.
    void stop() override;

    /// Buffers delivered so far (wrapping).
    std::uint64_t sampleCount() const;
    bool isActive() const;

private:
    static void onContextState(pa_context *context, void *self);
    static void onServerInfo(pa_context *context, const pa_server_info *info, void *self);
    static void onSinkInfo(pa_context *context, const pa_sink_info *info, int eol, void *self);
    static void onChosenSinkInfo(pa_context *context, const pa_sink_info *info, int eol,
                                 void *self);
    static void onStreamState(pa_stream *stream, void *self);
    static void onStreamRead(pa_stream *stream, size_t length, void *self);
    static void onServerEvent(pa_context *context, pa_subscription_event_type type, unsigned index,
                              void *self);

    void resolveOutput();
    void resolveDefaultOutput();
    UserText chosenText(const char *text) const;
    void connectStream(const char *monitorName);
    void dropStream();
    void lostOutput(const UserText &description);
    void teardown();
    void fail(const UserText &description);
    void failWith(const UserText &text);
    void noOutputDevice();
    void report(StatusReason reason, const UserText &text);
    UserText lastError() const;

    AudioSource m_source;
    AudioCallbacks m_callbacks;
    Options m_options;
    std::unique_ptr<MainThreadRelay> m_relay;

    // Everything below is guarded by the client library's loop lock.
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    QByteArray m_sinkName;
    QByteArray m_pending;
    bool m_isActive = false;
    bool m_isStopping = false;
    bool m_hasStarted = false;
    int m_failedReconnects = 0;
    std::uint64_t m_sampleCount = 0;
    bool m_isSubstituting = false; ///< the chosen output is missing: the default's monitor records
    /// What the next stream to become ready says: the substitution, or the chosen one's return.
    const char *m_nextAnnouncement = nullptr;
};

} // namespace lexavo
