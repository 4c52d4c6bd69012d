#pragma once

#include "history/history_types.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

/// The kept sessions, newest first, as the history pane lists them.
class HistorySessionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The history browser owns its session list.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        SessionIdRole = Qt::UserRole + 1,
        TitleRole,
        DateTextRole,
        DurationTextRole,
        LanguagesTextRole,
        /// The row's second line: date, duration and languages, the empty ones left out.
        DetailTextRole,
        FirstWordsRole,
        IsLiveRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_sessions.size()); }
    const QList<SessionSummary> &sessions() const { return m_sessions; }
    /// `liveUid` names the session being kept right now, if any.
    void reset(QList<SessionSummary> sessions, const QString &liveUid);

    /// "Today, 14:03", "Yesterday, 09:12", else the date in the user's locale and the time.
    static QString dateText(const QDateTime &startedAt, const QDate &today);
    /// "45 s", "12 min", "1 h 05 min".
    static QString durationText(qint64 ms);

signals:
    void countChanged();

private:
    QList<SessionSummary> m_sessions;
    QString m_liveUid;
};

} // namespace lexavo
