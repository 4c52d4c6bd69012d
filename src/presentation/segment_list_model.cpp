/*
 * Exposes segments as flat rows and moves from one list state to the next in small steps. Rows are
 * matched by segment id: vanished ones are removed first, changed ones are then overwritten, and
 * new ones are appended. Should the surviving order differ, the whole model is reset instead. The
 * count signal comes last, when the rows are settled.
 */
#include "segment_list_model.h"

#include <QSet>

namespace lexavo {

int SegmentListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_segments.size());
}

QVariant SegmentListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TranscriptSegment &s = m_segments.at(index.row());
    switch (role) {
    case SegmentIdRole:
        return s.id.toString(QUuid::WithoutBraces);
    case SpeakerRole:
        return s.speaker;
    case LanguageRole:
        return s.language;
    case FinalTextRole:
        return s.finalText;
    case TempTextRole:
        return s.tempText;
    case HadLongPauseBeforeRole:
        return s.hadLongPauseBefore;
    default:
        return {};
    }
}

QHash<int, QByteArray> SegmentListModel::roleNames() const {
    return {{SegmentIdRole, "segmentId"}, {SpeakerRole, "speaker"},
            {LanguageRole, "language"},   {FinalTextRole, "finalText"},
            {TempTextRole, "tempText"},   {HadLongPauseBeforeRole, "hadLongPauseBefore"}};
}

void SegmentListModel::apply(const SegmentList &next) {
    const int before = count();

    // Segments only ever disappear (pruned, folded, over the limit) or are appended, so the
    // surviving rows keep their order: remove the vanished ones, then update, then append.
    QSet<QUuid> nextIds;
    nextIds.reserve(next.size());
    for (const TranscriptSegment &s : next)
        nextIds.insert(s.id);
    // Goes from the bottom up, so a removal leaves the row numbers still to be visited valid.
    for (int row = count() - 1; row >= 0;) {
        if (nextIds.contains(m_segments.at(row).id)) {
            --row;
            continue;
        }
        // Gathers neighbouring vanished rows into one removal. If rows 2 and 3 of five are gone,
        // first becomes 2, two rows are removed and the walk goes on at row 1.
        int first = row;
        while (first > 0 && !nextIds.contains(m_segments.at(first - 1).id))
            --first;
        beginRemoveRows({}, first, row);
        m_segments.remove(first, row - first + 1);
        endRemoveRows();
        row = first - 1;
    }

    const int kept = count();
    const bool sameOrder =
        kept <= next.size() && std::equal(m_segments.cbegin(), m_segments.cend(), next.cbegin(),
                                          [](const TranscriptSegment &a,
                                             const TranscriptSegment &b) { return a.id == b.id; });
    if (!sameOrder) {
        beginResetModel();
        m_segments = next;
        endResetModel();
    } else {
        for (int row = 0; row < kept; ++row) {
            if (m_segments.at(row) == next.at(row))
                continue;
            m_segments[row] = next.at(row);
            emit dataChanged(index(row), index(row));
        }
        if (next.size() > kept) {
            beginInsertRows({}, kept, int(next.size()) - 1);
            m_segments.append(next.mid(kept));
            endInsertRows();
        }
    }
    // Compared with the count on entry: one row removed and one added gives no signal.
    if (count() != before)
        emit countChanged();
}

} // namespace lexavo
