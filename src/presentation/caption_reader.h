#pragma once

#include "domain/transcript_segment.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

class SegmentListModel;

/// What a screen reader or a braille display reads of a live pane: the settled text of the
/// latest segments, oldest first, each after its speaker; and each change to it, at most one
/// batch per `interval`, so that a reader can follow the captions without being flooded.
/// Words still being recognised are left out: they change many times a second and would
/// only be read again once settled.
class CaptionReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/segment_list_model.h")
    Q_PROPERTY(
        lexavo::SegmentListModel *segments READ segments WRITE setSegments NOTIFY segmentsChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /// The least time between two published changes, in milliseconds.
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    /// Four changes a second at most: a reader keeps up, and words still arrive promptly.
    static constexpr int defaultInterval = 250;
    /// How many segments the text holds at least once it has that many; it grows to twice
    /// that and then drops the older half, so the start of the text rarely moves.
    static constexpr int keptSegments = 12;

    explicit CaptionReader(QObject *parent = nullptr);

    SegmentListModel *segments() const { return m_segments; }
    void setSegments(SegmentListModel *segments);
    QString text() const { return m_text; }
    int interval() const { return m_timer.interval(); }
    void setInterval(int milliseconds);

    /// One segment's line as it is read: its speaker, then its settled text.
    static QString line(const TranscriptSegment &segment);

signals:
    void segmentsChanged();
    void textChanged();
    void intervalChanged();
    /// `removed` at `position` became `inserted` (either may be empty); `text` already
    /// holds the result.
    void edited(int position, const QString &removed, const QString &inserted);

private:
    struct Block {
        QUuid segment;
        QString line;
    };

    void segmentsUpdated();
    /// Whether anything changed, so that only a change starts the pause after it.
    bool publish();
    QList<Block> blocksFrom(const SegmentList &segments);
    bool replace(const QString &next);

    QPointer<SegmentListModel> m_segments;
    QList<QMetaObject::Connection> m_connections;
    QTimer m_timer;
    bool m_pending = false;
    /// The first segment the text holds; earlier ones have been dropped.
    QUuid m_first;
    QList<Block> m_blocks;
    QString m_text;
};

} // namespace lexavo
