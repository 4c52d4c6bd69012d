/*
 * Lists kept sessions for QML, building the date, duration and language texts from the stored
 * summaries whenever a role is read. reset() replaces the sessions and the live uid inside one
 * model reset, so rows and live mark change together.
 */
#include "history_session_list_model.h"

#include "history/transcript_export.h"

#include <QLocale>
#include <QStringList>

namespace lexavo {

int HistorySessionListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant HistorySessionListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SessionSummary &s = m_sessions.at(index.row());
    switch (role) {
    case SessionIdRole:
        return s.info.id;
    case TitleRole:
        return TranscriptExport::titleOf(s.info);
    case DateTextRole:
        return dateText(s.info.startedAt, QDate::currentDate());
    case DurationTextRole:
        return durationText(s.durationMs);
    case LanguagesTextRole:
        return TranscriptExport::languagesOf(s.info);
    case DetailTextRole: {
        QStringList parts{dateText(s.info.startedAt, QDate::currentDate()),
                          durationText(s.durationMs), TranscriptExport::languagesOf(s.info)};
        // An empty part would otherwise leave two separators in a row or one dangling at the end.
        parts.removeAll(QString());
        return parts.join(QStringLiteral("  ·  "));
    }
    case FirstWordsRole:
        return s.firstWords;
    case IsLiveRole:
        // With no live session the uid is empty, and the first test keeps a session whose own uid
        // is empty from counting as live.
        return !m_liveUid.isEmpty() && s.info.uid == m_liveUid;
    default:
        return {};
    }
}

QHash<int, QByteArray> HistorySessionListModel::roleNames() const {
    return {{SessionIdRole, "sessionId"},         {TitleRole, "title"},
            {DateTextRole, "dateText"},           {DurationTextRole, "durationText"},
            {LanguagesTextRole, "languagesText"}, {DetailTextRole, "detailText"},
            {FirstWordsRole, "firstWords"},       {IsLiveRole, "isLive"}};
}

void HistorySessionListModel::reset(QList<SessionSummary> sessions, const QString &liveUid) {
    const int before = count();
    beginResetModel();
    m_sessions = std::move(sessions);
    m_liveUid = liveUid;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

// Days are compared after conversion to local time, so a session stored as 23:30 UTC counts as the
// next day at UTC+2.
QString HistorySessionListModel::dateText(const QDateTime &startedAt, const QDate &today) {
    const QDateTime local = startedAt.toLocalTime();
    const QLocale locale;
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    if (local.date() == today)
        return tr("Today, %1").arg(time);
    if (local.date() == today.addDays(-1))
        return tr("Yesterday, %1").arg(time);
    return QStringLiteral("%1, %2").arg(locale.toString(local.date(), QLocale::ShortFormat), time);
}

// Units are cut, not rounded: 59,999 ms gives 59 s and 119,000 ms gives 1 min. A negative duration
// counts as 0 s.
QString HistorySessionListModel::durationText(qint64 ms) {
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    if (seconds < 60)
        return tr("%1 s").arg(seconds);
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return tr("%1 min").arg(minutes);
    // The minutes are padded to two digits: 3,900,000 ms is 65 minutes, shown as 1 h 05 min.
    return tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace lexavo
