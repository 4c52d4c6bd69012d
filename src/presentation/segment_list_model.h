#pragma once

#include "domain/transcript_segment.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

/// A segment list as a list model. `apply` turns the new state into row removals, changes
/// and insertions, so rows whose segment did not change keep their delegates (and a
/// selection inside them).
class SegmentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Segment lists belong to a TranscriptionViewModel.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        SegmentIdRole = Qt::UserRole + 1,
        SpeakerRole,
        LanguageRole,
        FinalTextRole,
        TempTextRole,
        HadLongPauseBeforeRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_segments.size()); }
    const SegmentList &segments() const { return m_segments; }
    void apply(const SegmentList &next);

signals:
    void countChanged();

private:
    SegmentList m_segments;
};

} // namespace lexavo
