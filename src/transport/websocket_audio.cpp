#include "domain/logging.h"
#include "socket_protocol.h"
#include "websocket_service.h"

#include <QThread>

// The audio half of the socket client: captured buffers become binary frames on the current
// socket, serialised with the lifecycle through one lock.

namespace lexavo {

void WebSocketService::handleAudioBuffer(const PcmFormat &format, QByteArrayView bytes) {
    {
        // A buffer that would be dropped is not converted either: that spares the work and
        // keeps it out of the resampler's history. Checked again when sending.
        QMutexLocker lock(&m_audioLock);
        if (!m_acceptsAudio)
            return;
    }
    std::optional<QByteArray> pcm16;
    {
        QMutexLocker lock(&m_converterLock);
        pcm16 = m_converter.convertToPCM16(format, bytes);
    }
    if (pcm16)
        sendAudioChunk(std::move(*pcm16));
}

void WebSocketService::sendAudioChunk(QByteArray pcm16) {
    if (pcm16.isEmpty())
        return;
    QMutexLocker lock(&m_audioLock);
    if (!m_acceptsAudio)
        return;
    if (!m_isAudioStreaming || !m_socketOpen) {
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
    if (std::exchange(m_resumeOnAudio, false))
        QMetaObject::invokeMethod(this, &WebSocketService::resume, Qt::QueuedConnection);
    ++m_audioPacketsSent;
    m_audioBytesSent += quint64(pcm16.size());
    QByteArray header;
    if (!m_didSendWAVHeader) {
        m_didSendWAVHeader = true;
        header = makeWAVHeader(16000, 1, 16);
    }
    // Posted while the lock is held, so chunks from several capture threads keep the order in
    // which they were counted, and the header stays in front of its chunk.
    QMetaObject::invokeMethod(
        this,
        [this, generation = m_generation, header, pcm16] {
            deliverAudio(generation, header, pcm16);
        },
        Qt::QueuedConnection);
}

void WebSocketService::sendHeldBackAudio() {
    QMutexLocker lock(&m_audioLock);
    if (m_heldBack.isEmpty() || !m_isAudioStreaming || !m_socketOpen)
        return;
    const QList<QByteArray> chunks = std::exchange(m_heldBack, {});
    m_heldBackBytes = 0;
    // Posted under the lock, like every chunk, so live audio queues up behind it.
    for (const QByteArray &chunk : chunks) {
        ++m_audioPacketsSent;
        m_audioBytesSent += quint64(chunk.size());
        QByteArray header;
        if (!std::exchange(m_didSendWAVHeader, true))
            header = makeWAVHeader(16000, 1, 16);
        QMetaObject::invokeMethod(
            this,
            [this, generation = m_generation, header, chunk] {
                deliverAudio(generation, header, chunk);
            },
            Qt::QueuedConnection);
    }
}

void WebSocketService::clearHeldBack() {
    m_heldBack.clear();
    m_heldBackBytes = 0;
}

void WebSocketService::deliverAudio(quint64 generation, const QByteArray &header,
                                    const QByteArray &chunk) {
    // Runs on the socket's thread, which is the only writer of the socket fields.
    if (generation != m_generation || !m_socket || !m_socketOpen)
        return;
    const bool sent = (header.isEmpty() || m_socket->sendBinaryMessage(header) == header.size()) &&
                      m_socket->sendBinaryMessage(chunk) == chunk.size();
    if (!sent) {
        setAudioStreaming(false);
        handleDisconnect({QStringLiteral("Socket is not connected."), true}, true);
    }
}

void WebSocketService::startAudio() {
    if (!m_audioStarter || m_capture)
        return;
    QPointer<WebSocketService> self(this);
    AudioCallbacks callbacks;
    // The capture is stopped before this object goes away and delivers nothing after stop().
    callbacks.buffer = [this](const PcmFormat &format, QByteArrayView bytes) {
        handleAudioBuffer(format, bytes);
    };
    callbacks.status = [self](const UserText &status) {
        qCInfo(lcAudio).noquote() << "capture:" << status.source;
        if (self)
            self->publish(StatusReason::Capture, status);
    };
    callbacks.failed = [self] {
        if (!self)
            return;
        // Dropped later: the capture may be the caller. Nothing can be heard until a later
        // acknowledgement or a retry starts the capture again.
        QMetaObject::invokeMethod(
            self,
            [self] {
                if (!self || self->m_intentionallyStopped)
                    return;
                qCWarning(lcAudio) << "capture failed; nothing is heard until a retry";
                self->stopAudio();
                self->m_captureFailed = true;
                self->stall({StatusReason::Capture, self->m_lastCaptureReport});
            },
            Qt::QueuedConnection);
    };
    // A device gone mid-session: the capture waits for one to return, and the session shows
    // as stalled with the capture's reason until it does.
    callbacks.lost = [self] {
        if (!self || self->m_intentionallyStopped)
            return;
        qCWarning(lcAudio) << "capture device lost; waiting for one to return";
        self->m_captureLost = true;
        self->stall({StatusReason::Capture, self->m_lastCaptureReport});
    };
    callbacks.recovered = [self] {
        if (!self || self->m_intentionallyStopped)
            return;
        qCInfo(lcAudio) << "capture device back";
        self->m_captureLost = false;
        if (self->m_stall == StatusReason::Capture)
            self->resume();
    };
    qCInfo(lcAudio).noquote() << "capture starts:" << rawValue(m_audioSource);
    m_capture = m_audioStarter(m_audioSource, std::move(callbacks));
}

void WebSocketService::stopAudio() {
    if (m_isStoppingAudio)
        return;
    m_isStoppingAudio = true;
    // Outside the lock: a capture thread may be waiting for it while stop() joins that thread.
    if (std::unique_ptr<AudioCapture> capture = std::move(m_capture)) {
        qCInfo(lcAudio) << "capture stops";
        capture->stop();
    }
    {
        // The next stream starts with a fresh resampler: no tail of this one leaks into it.
        QMutexLocker lock(&m_converterLock);
        m_converter.reset();
    }
    m_isStoppingAudio = false;
}

} // namespace lexavo
