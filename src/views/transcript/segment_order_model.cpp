/*
 * Shows the source rows in their own order or reversed, sorting by row number and not by content.
 * Insertions, removals and resets in the source, a new source and a change of order all lead to
 * refreshNewest, which compares with cached values to decide what to emit.
 */
#include "segment_order_model.h"

#include "presentation/segment_list_model.h"

namespace lexavo {

SegmentOrderModel::SegmentOrderModel(QObject *parent)
    : QSortFilterProxyModel(parent) {
    setDynamicSortFilter(true);
}

void SegmentOrderModel::setSegments(SegmentListModel *segments) {
    if (m_segments == segments)
        return;
    // Otherwise the previous list would go on triggering refreshNewest.
    if (m_segments)
        disconnect(m_segments, nullptr, this, nullptr);
    m_segments = segments;
    setSourceModel(segments);
    // Watch the source itself: a sorted proxy announces removals before the source has
    // finished them. Connected after the proxy's own handlers, so both views agree here.
    if (m_segments) {
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(m_segments, signal, this, &SegmentOrderModel::refreshNewest);
        connect(m_segments, &QAbstractItemModel::modelReset, this,
                &SegmentOrderModel::refreshNewest);
    }
    emit segmentsChanged();
    refreshNewest();
}

void SegmentOrderModel::setNewestFirst(bool newestFirst) {
    if (m_newestFirst == newestFirst)
        return;
    m_newestFirst = newestFirst;
    if (m_newestFirst)
        sort(0, Qt::DescendingOrder);
    else
        sort(-1); // the source's own order
    emit newestFirstChanged();
    refreshNewest();
}

bool SegmentOrderModel::lessThan(const QModelIndex &left, const QModelIndex &right) const {
    // Descending order turns source rows 0, 1, 2 into 2, 1, 0, so an appended row appears at the
    // top.
    return left.row() < right.row();
}

int SegmentOrderModel::newestRow() const {
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    return m_newestFirst ? 0 : rows - 1;
}

void SegmentOrderModel::refreshNewest() {
    if (const int rows = rowCount(); rows != m_lastCount) {
        m_lastCount = rows;
        emit countChanged();
    }
    // Growing from 5 to 6 rows moves this from 4 to 5 when oldest is first; with newest first it
    // stays 0, and only the id below reveals the new segment.
    const int row = newestRow();
    if (row != m_lastNewestRow) {
        m_lastNewestRow = row;
        emit newestRowChanged();
    }
    QString id;
    if (m_segments && m_segments->rowCount() > 0)
        id = m_segments
                 ->data(m_segments->index(m_segments->rowCount() - 1),
                        SegmentListModel::SegmentIdRole)
                 .toString();
    if (id == m_newestId)
        return;
    // Stored before emitting, so handlers read the new id. Toggling the order leaves the id alone
    // and returns above, without a scroll request.
    m_newestId = id;
    emit newestSegmentIdChanged();
    if (!id.isEmpty() && !m_newestFirst)
        emit scrollToNewestRequested(row);
}

} // namespace lexavo
