#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <functional>

namespace lexavo {

/// The audio half of the socket client: 16 kHz mono 16-bit chunks from the capture threads,
/// held back while the backend is not ready and handed on in order, each stream led by its WAV
/// header. Everything it keeps is shared with the capture threads and lives under one lock; the
/// lifecycle calls come from the socket's thread.
class AudioUplink {
public:
    /// Takes one chunk (with the WAV header in front when it opens the stream) for the socket of
    /// `generation`. Called with the lock held, so chunks from several capture threads keep the
    /// order in which they were counted; it must post, never block.
    using Post =
        std::function<void(quint64 generation, const QByteArray &header, const QByteArray &chunk)>;

    /// `heardAfterSilence` is posted the same way once a chunk arrives after
    /// resumeOnAudioIfSilent() said the stream was silent.
    AudioUplink(Post post, std::function<void()> heardAfterSilence);

    /// The most audio held back while the backend is not ready: five seconds.
    static constexpr qsizetype maxHeldBackBytes = 5 * 16000 * 2;

    /// One chunk of captured audio; any thread. Sent when the backend is ready, else held back
    /// (only the newest few seconds), dropped when no session runs.
    void send(QByteArray pcm16);

    /// A session starts: audio is taken from now on, nothing is held yet, the counters and the
    /// header start over and nothing goes out until streaming begins.
    void beginSession();
    /// The session is over: what is held back is dropped and audio is no longer taken.
    void endSession();

    /// A new socket becomes current; returns its generation.
    quint64 attach();
    /// The current socket is no longer current: nothing more goes to it.
    void detach();
    bool isCurrent(quint64 generation) const;
    void setSocketOpen(bool open);
    bool isSocketOpen() const;
    /// Whether a chunk posted for `generation` may still be written: its socket is current and
    /// open.
    bool carries(quint64 generation) const;

    /// The backend acknowledged the session: counters and header start over, and what was held
    /// back goes out first, ahead of any live chunk.
    void beginStreaming();
    /// Audio is held back again, as while reconnecting.
    void pauseStreaming();
    /// Whether the current socket is open and audio goes out on it.
    bool isStreaming() const;

    /// When streaming has sent nothing since it began, the next chunk reports itself through
    /// `heardAfterSilence`; returns whether that is the case.
    bool resumeOnAudioIfSilent();
    void cancelResumeOnAudio();

private:
    void postLocked(const QByteArray &chunk);
    bool isStreamingLocked() const { return m_socketOpen && m_isStreaming; }

    const Post m_post;
    const std::function<void()> m_heardAfterSilence;

    mutable QMutex m_lock;
    quint64 m_generation = 0; ///< changes whenever the current socket is replaced
    bool m_socketOpen = false;
    bool m_isStreaming = false;
    bool m_acceptsAudio = false;  ///< a session runs: audio is sent or held back
    QList<QByteArray> m_heldBack; ///< chunks captured while the backend was not ready
    qsizetype m_heldBackBytes = 0;
    bool m_resumeOnAudio = false; ///< stalled for want of audio: the next chunk resumes
    bool m_didSendWAVHeader = false;
    quint64 m_chunksSent = 0;
};

} // namespace lexavo
