#pragma once

#include "history/history_types.h"

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

/// The lines a history search found, newest first, each with the stretches to highlight.
class HistorySearchModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The history browser owns its search results.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        SessionIdRole = Qt::UserRole + 1,
        SessionTitleRole,
        /// When in the session, who, and whether it is the translation: "00:12:05 · S2".
        DetailTextRole,
        LineRole,
        /// A list of {start, length} maps into `line`.
        HighlightsRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_hits.size()); }
    const QList<SearchHit> &hits() const { return m_hits; }
    void reset(QList<SearchHit> hits);

signals:
    void countChanged();

private:
    QList<SearchHit> m_hits;
};

} // namespace lexavo
