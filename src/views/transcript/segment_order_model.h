#pragma once

#include "presentation/segment_list_model.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QtQml/qqml.h>

namespace lexavo {

/// A pane's view of a segment list: oldest first, or reversed when the user sorts newest
/// first. Reordering moves rows rather than rebuilding them, so row views survive a toggle.
class SegmentOrderModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        lexavo::SegmentListModel *segments READ segments WRITE setSegments NOTIFY segmentsChanged)
    Q_PROPERTY(bool newestFirst READ newestFirst WRITE setNewestFirst NOTIFY newestFirstChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The displayed row of the newest segment, -1 when empty.
    Q_PROPERTY(int newestRow READ newestRow NOTIFY newestRowChanged)
    /// The id of the newest segment, empty when there is none.
    Q_PROPERTY(QString newestSegmentId READ newestSegmentId NOTIFY newestSegmentIdChanged)

public:
    explicit SegmentOrderModel(QObject *parent = nullptr);

    SegmentListModel *segments() const { return m_segments; }
    void setSegments(SegmentListModel *segments);
    bool newestFirst() const { return m_newestFirst; }
    void setNewestFirst(bool newestFirst);
    int count() const { return rowCount(); }
    int newestRow() const;
    QString newestSegmentId() const { return m_newestId; }

signals:
    void segmentsChanged();
    void newestFirstChanged();
    void countChanged();
    void newestRowChanged();
    void newestSegmentIdChanged();
    /// A new segment became the newest while sorted oldest first: show it at the bottom.
    void scrollToNewestRequested(int row);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void refreshNewest();

    QPointer<SegmentListModel> m_segments;
    bool m_newestFirst = false;
    QString m_newestId;
    int m_lastNewestRow = -1;
    int m_lastCount = 0;
};

} // namespace lexavo
