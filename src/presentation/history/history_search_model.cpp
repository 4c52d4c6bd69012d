/*
 * Serves search hits to QML as list rows, formatting each title, detail line and highlight span
 * from the stored hit whenever a role is read. New results arrive only through reset(), which
 * replaces the whole list at once.
 */
#include "history_search_model.h"

#include "history/transcript_export.h"

#include <QVariantMap>

namespace lexavo {

int HistorySearchModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant HistorySearchModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SearchHit &hit = m_hits.at(index.row());
    switch (role) {
    case SessionIdRole:
        return hit.session.id;
    case SessionTitleRole:
        return TranscriptExport::titleOf(hit.session);
    case DetailTextRole: {
        // Eight characters keep hours, minutes and seconds, as in 00:12:05, and cut off the
        // fraction.
        QStringList parts{TranscriptExport::cueTime(hit.segment.startMs, u'.').left(8),
                          QStringLiteral("S%1").arg(hit.segment.speaker)};
        if (hit.segment.pane == HistoryPane::Translation)
            parts.append(tr("translation"));
        return parts.join(QStringLiteral("  ·  "));
    }
    case LineRole:
        return hit.line;
    case HighlightsRole: {
        // Each start and length pair becomes a map, since QML reads named keys but not a C++ pair.
        QVariantList spans;
        for (const auto &[start, length] : hit.highlights)
            spans.append(
                QVariantMap{{QStringLiteral("start"), start}, {QStringLiteral("length"), length}});
        return spans;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> HistorySearchModel::roleNames() const {
    return {{SessionIdRole, "sessionId"},
            {SessionTitleRole, "sessionTitle"},
            {DetailTextRole, "detailText"},
            {LineRole, "line"},
            {HighlightsRole, "highlights"}};
}

void HistorySearchModel::reset(QList<SearchHit> hits) {
    // Taken before the move, so swapping five hits for five others resets the rows without
    // emitting countChanged.
    const int before = count();
    beginResetModel();
    m_hits = std::move(hits);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

} // namespace lexavo
