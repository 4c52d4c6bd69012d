/*
 * Turns the rows of a segment model into one running text and reports each change to it as a small
 * edit. A model signal leads to segmentsUpdated, which publishes at once or, while the timer runs,
 * marks the change as pending for the timer's end. publish rebuilds the blocks from the model's
 * current segments, cuts the lines that left the front, then lets replace find the stretch that
 * differs. m_blocks and m_text describe the same published state, and m_first carries the start of
 * the window from one rebuild to the next.
 */
#include "caption_reader.h"

#include "segment_list_model.h"

#include <algorithm>

namespace lexavo {

CaptionReader::CaptionReader(QObject *parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(defaultInterval);
    // With nothing pending the timer stays stopped, so the next change goes out at once. A publish
    // that changed something starts another pause.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_pending)
            return;
        m_pending = false;
        if (publish())
            m_timer.start();
    });
}

void CaptionReader::setSegments(SegmentListModel *segments) {
    if (segments == m_segments)
        return;
    // The old model may live on, and its signals would otherwise keep publishing here.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_segments = segments;
    if (segments) {
        const auto updated = [this] { segmentsUpdated(); };
        m_connections << connect(segments, &QAbstractItemModel::rowsInserted, this, updated)
                      << connect(segments, &QAbstractItemModel::rowsRemoved, this, updated)
                      << connect(segments, &QAbstractItemModel::rowsMoved, this, updated)
                      << connect(segments, &QAbstractItemModel::dataChanged, this, updated)
                      << connect(segments, &QAbstractItemModel::modelReset, this, updated)
                      << connect(segments, &QAbstractItemModel::layoutChanged, this, updated);
    }
    emit segmentsChanged();
    segmentsUpdated();
}

void CaptionReader::setInterval(int milliseconds) {
    if (milliseconds == m_timer.interval())
        return;
    m_timer.setInterval(std::max(0, milliseconds));
    emit intervalChanged();
}

QString CaptionReader::line(const TranscriptSegment &segment) {
    // A speaker number below 1 is read as 1. The text is filled in last, so a "%1" inside it stays
    // as it is.
    return tr("Speaker %1: %2").arg(std::max<qint64>(segment.speaker, 1)).arg(segment.finalText);
}

// The first change is published at once; those that follow within the interval wait for
// its end and go out together.
void CaptionReader::segmentsUpdated() {
    if (m_timer.isActive()) {
        m_pending = true;
        return;
    }
    if (publish())
        m_timer.start();
}

QList<CaptionReader::Block> CaptionReader::blocksFrom(const SegmentList &segments) {
    SegmentList settled;
    for (const TranscriptSegment &segment : segments) {
        if (!segment.finalText.trimmed().isEmpty())
            settled.append(segment);
    }
    // If m_first is no longer among the settled rows, start stays 0 and the window opens at the
    // oldest one.
    qsizetype start = 0;
    for (qsizetype i = 0; i < settled.size(); ++i) {
        if (settled.at(i).id == m_first) {
            start = i;
            break;
        }
    }
    // With keptSegments at 12, up to 24 lines stay. The 25th moves start to the latest 12, so 13
    // lines leave together.
    if (settled.size() - start > 2 * keptSegments)
        start = settled.size() - keptSegments;
    m_first = start < settled.size() ? settled.at(start).id : QUuid();
    QList<Block> blocks;
    for (qsizetype i = start; i < settled.size(); ++i)
        blocks.append({settled.at(i).id, line(settled.at(i)) + u'\n'});
    return blocks;
}

bool CaptionReader::publish() {
    const QList<Block> next = m_segments ? blocksFrom(m_segments->segments()) : QList<Block>{};
    // Older lines leaving the front go first, on their own, so that the words arriving at
    // the end are an insertion a reader can speak rather than a rewrite of the whole text.
    qsizetype dropped = m_blocks.size();
    if (!next.isEmpty()) {
        const auto kept = std::find_if(m_blocks.cbegin(), m_blocks.cend(), [&](const Block &b) {
            return b.segment == next.first().segment;
        });
        dropped = kept - m_blocks.cbegin();
    }
    // A cut at the front needs a new first segment that was already published further down. If it
    // is unknown, dropped equals the block count and replace handles the whole difference; if it
    // is still first, dropped is 0.
    const bool drops = dropped > 0 && dropped < m_blocks.size();
    if (drops) {
        QString removed;
        for (qsizetype i = 0; i < dropped; ++i)
            removed += m_blocks.at(i).line;
        m_text.remove(0, removed.size());
        emit textChanged();
        emit edited(0, removed, {});
    }
    m_blocks = next;
    QString text;
    for (const Block &block : next)
        text += block.line;
    // replace stands first because || would skip it whenever drops is true.
    return replace(text) || drops;
}

bool CaptionReader::replace(const QString &next) {
    if (next == m_text)
        return false;
    const qsizetype shorter = std::min(next.size(), m_text.size());
    qsizetype prefix = 0;
    while (prefix < shorter && next.at(prefix) == m_text.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // The suffix may not run into the prefix. From "aa" to "aaa" the prefix is 2 and the suffix
    // must stay 0, which gives "a" inserted at 2.
    while (suffix < shorter - prefix &&
           next.at(next.size() - 1 - suffix) == m_text.at(m_text.size() - 1 - suffix))
        ++suffix;
    const QString removed = m_text.mid(prefix, m_text.size() - prefix - suffix);
    const QString inserted = next.mid(prefix, next.size() - prefix - suffix);
    m_text = next;
    emit textChanged();
    emit edited(int(prefix), removed, inserted);
    return true;
}

} // namespace lexavo
