#pragma once

// Collects what a capture delivers: its buffers converted to 16 kHz mono on the capture thread,
// its status texts and failure reports on the main thread.

#include "signal_analysis.h"
#include "transport/audio/pcm16_converter.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <atomic>

namespace lexavo::testing {

class CaptureRecorder {
public:
    AudioCallbacks callbacks() {
        AudioCallbacks c;
        c.buffer = [this](const PcmFormat &format, QByteArrayView bytes) {
            QMutexLocker lock(&m_mutex);
            ++m_buffers;
            m_lastFormat = format;
            if (auto pcm = m_converter.convertToPCM16(format, bytes)) {
                m_pcm += *pcm;
                m_chunkSizes.append(pcm->size());
            }
        };
        c.status = [this](StatusReason reason, const UserText &text) {
            statuses.append(text.shown);
            reasons.append(reason);
        };
        c.failed = [this] { ++failures; };
        return c;
    }

    int buffers() const {
        QMutexLocker lock(&m_mutex);
        return m_buffers;
    }
    QByteArray pcm() const {
        QMutexLocker lock(&m_mutex);
        return m_pcm;
    }
    PcmFormat lastFormat() const {
        QMutexLocker lock(&m_mutex);
        return m_lastFormat;
    }
    QList<qsizetype> chunkSizes() const {
        QMutexLocker lock(&m_mutex);
        return m_chunkSizes;
    }
    void clear() {
        QMutexLocker lock(&m_mutex);
        m_pcm.clear();
        m_chunkSizes.clear();
    }

    QStringList statuses;
    QList<StatusReason> reasons; ///< what each of `statuses` reports
    int failures = 0;

private:
    mutable QMutex m_mutex;
    Pcm16Converter m_converter;
    QByteArray m_pcm;
    QList<qsizetype> m_chunkSizes;
    PcmFormat m_lastFormat;
    int m_buffers = 0;
};

/// Seconds of `pcm16` (16 kHz mono) whose 20 ms windows rise above `thresholdDb`.
inline double loudSeconds(const QByteArray &pcm16, double thresholdDb = -40) {
    const auto s = samplesOf(pcm16);
    int loud = 0;
    for (std::size_t at = 0; at + 320 <= s.size(); at += 320)
        loud += levelDb({s.begin() + std::ptrdiff_t(at), s.begin() + std::ptrdiff_t(at + 320)}) >
                        thresholdDb
                    ? 1
                    : 0;
    return loud * 0.02;
}

} // namespace lexavo::testing
