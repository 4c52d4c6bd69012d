#include "audio_uplink.h"

#include "socket_protocol.h"

#include <utility>

namespace lexavo {

AudioUplink::AudioUplink(Post post, std::function<void()> heardAfterSilence)
    : m_post(std::move(post))
    , m_heardAfterSilence(std::move(heardAfterSilence)) {}

void AudioUplink::send(QByteArray pcm16) {
    if (pcm16.isEmpty())
        return;
    QMutexLocker lock(&m_lock);
    if (!m_acceptsAudio)
        return;
    if (!isStreamingLocked()) {
        // Held back until the backend is ready, chunk by chunk; only the newest few seconds.
        m_heldBackBytes += pcm16.size();
        m_heldBack.append(std::move(pcm16));
        while (m_heldBackBytes > maxHeldBackBytes) {
            QByteArray &oldest = m_heldBack.first();
            const qsizetype excess = m_heldBackBytes - maxHeldBackBytes;
            if (oldest.size() <= excess) {
                m_heldBackBytes -= oldest.size();
                m_heldBack.removeFirst();
            } else {
                const qsizetype cut = (excess + 1) & ~qsizetype(1); // whole samples
                oldest.remove(0, cut);
                m_heldBackBytes -= cut;
            }
        }
        return;
    }
    if (std::exchange(m_resumeOnAudio, false) && m_heardAfterSilence)
        m_heardAfterSilence();
    postLocked(pcm16);
}

void AudioUplink::postLocked(const QByteArray &chunk) {
    ++m_chunksSent;
    QByteArray header;
    if (!std::exchange(m_didSendWAVHeader, true))
        header = makeWAVHeader(16000, 1, 16);
    m_post(m_generation, header, chunk);
}

void AudioUplink::beginSession() {
    QMutexLocker lock(&m_lock);
    m_isStreaming = false;
    m_chunksSent = 0;
    m_didSendWAVHeader = false;
    m_acceptsAudio = true;
    m_heldBack.clear();
    m_heldBackBytes = 0;
}

void AudioUplink::endSession() {
    QMutexLocker lock(&m_lock);
    m_acceptsAudio = false;
    m_heldBack.clear();
    m_heldBackBytes = 0;
}

quint64 AudioUplink::attach() {
    QMutexLocker lock(&m_lock);
    return ++m_generation;
}

void AudioUplink::detach() {
    QMutexLocker lock(&m_lock);
    ++m_generation;
    m_socketOpen = false;
    m_isStreaming = false;
}

bool AudioUplink::isCurrent(quint64 generation) const {
    QMutexLocker lock(&m_lock);
    return generation == m_generation;
}

void AudioUplink::setSocketOpen(bool open) {
    QMutexLocker lock(&m_lock);
    m_socketOpen = open;
}

bool AudioUplink::isSocketOpen() const {
    QMutexLocker lock(&m_lock);
    return m_socketOpen;
}

bool AudioUplink::carries(quint64 generation) const {
    QMutexLocker lock(&m_lock);
    return generation == m_generation && m_socketOpen;
}

void AudioUplink::beginStreaming() {
    QMutexLocker lock(&m_lock);
    m_isStreaming = true;
    m_chunksSent = 0;
    m_didSendWAVHeader = false;
    if (!isStreamingLocked())
        return;
    // Posted under the lock, like every chunk, so live audio queues up behind it.
    const QList<QByteArray> chunks = std::exchange(m_heldBack, {});
    m_heldBackBytes = 0;
    for (const QByteArray &chunk : chunks)
        postLocked(chunk);
}

void AudioUplink::pauseStreaming() {
    QMutexLocker lock(&m_lock);
    m_isStreaming = false;
}

bool AudioUplink::isStreaming() const {
    QMutexLocker lock(&m_lock);
    return isStreamingLocked();
}

bool AudioUplink::resumeOnAudioIfSilent() {
    QMutexLocker lock(&m_lock);
    const bool silent = m_isStreaming && m_chunksSent == 0;
    if (silent)
        m_resumeOnAudio = true;
    return silent;
}

void AudioUplink::cancelResumeOnAudio() {
    QMutexLocker lock(&m_lock);
    m_resumeOnAudio = false;
}

} // namespace lexavo
