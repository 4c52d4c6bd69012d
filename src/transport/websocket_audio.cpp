#include "domain/logging.h"
#include "socket_protocol.h"
#include "transport/audio/pcm16_converter.h"
#include "websocket_service.h"

// The socket client's side of audio: the capture it starts and stops with a session, and the
// uplink's chunks written to the current socket on the socket's thread.

namespace lexavo {

void WebSocketService::deliverAudio(quint64 generation, const QByteArray &header,
                                    const QByteArray &chunk) {
    // Runs on the socket's thread, which is the only writer of the socket fields.
    if (!m_socket || !m_uplink.carries(generation))
        return;
    const bool sent = (header.isEmpty() || m_socket->sendBinaryMessage(header) == header.size()) &&
                      m_socket->sendBinaryMessage(chunk) == chunk.size();
    if (!sent) {
        m_uplink.pauseStreaming();
        handleDisconnect({QStringLiteral("Socket is not connected."), true}, true);
    }
}

void WebSocketService::startAudio() {
    if (!m_audioStarter || m_capture)
        return;
    QPointer<WebSocketService> self(this);
    AudioCallbacks callbacks;
    // The capture is stopped before this object goes away and delivers nothing after stop().
    // Every capture the starter makes hands over 16 kHz mono, converted on its own thread.
    callbacks.buffer = [this, &meter = levelMeter()](const PcmFormat &format,
                                                     QByteArrayView bytes) {
        Q_ASSERT(format == Pcm16Converter::targetFormat);
        meter.add(bytes);
        m_uplink.send(bytes.toByteArray());
    };
    callbacks.status = [self](StatusReason reason, const UserText &status) {
        qCInfo(lcAudio).noquote() << "capture:" << status.source;
        if (self)
            self->publish(reason, status);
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
                self->stall({StatusReason::CaptureFailed, self->m_lastCaptureReport});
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
        self->stall({StatusReason::CaptureFailed, self->m_lastCaptureReport});
    };
    callbacks.recovered = [self] {
        if (!self || self->m_intentionallyStopped)
            return;
        qCInfo(lcAudio) << "capture device back";
        self->m_captureLost = false;
        if (self->m_stall == StatusReason::CaptureFailed)
            self->resume();
    };
    qCInfo(lcAudio).noquote() << "capture starts:" << rawValue(m_audioSource)
                              << (audioDevices() == AudioDeviceChoice{} ? "on the default devices"
                                                                        : "on chosen devices");
    levelMeter().restartWindow(); // no capture runs, so nothing writes to it now
    m_capture = m_audioStarter(m_audioSource, audioDevices(), std::move(callbacks));
}

void WebSocketService::setAudioDevices(const AudioDeviceChoice &devices) {
    if (devices == audioDevices())
        return;
    TranscriptionStream::setAudioDevices(devices);
    // A capture that runs, or failed and waits for a retry, moves to the new devices; the
    // socket and what it holds back are untouched, so the session goes on.
    if (m_intentionallyStopped || (!m_capture && !m_captureFailed))
        return;
    qCInfo(lcAudio) << "capture moves to other devices";
    stopAudio();
    m_captureFailed = false;
    m_captureLost = false;
    if (m_stall == StatusReason::CaptureFailed)
        resume();
    startAudio();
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
    m_isStoppingAudio = false;
}

} // namespace lexavo
