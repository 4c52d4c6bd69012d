#pragma once

#include "loopback_http_server.h"

#include <QHash>
#include <QJsonObject>

/// The documents endpoint of Firestore's REST API for one project, on loopback. Documents are
/// stored as Firestore's typed field maps; each write gives the document a new update time.
class FakeFirestore {
public:
    explicit FakeFirestore(QString projectId = QStringLiteral("demo-lexavo"));

    QString projectId() const { return m_projectId; }
    /// `fields` in Firestore's form, e.g. {"full_name": {"stringValue": "Ada"}}.
    void setDocument(const QString &path, const QJsonObject &fields);
    void removeDocument(const QString &path);
    /// Answer every read with this status (0 restores normal answers).
    int failWith = 0;

    /// Reads of `path` seen so far.
    int readsOf(const QString &path) const;

    LoopbackHttpServer http;

private:
    QHttpServerResponse read(const RecordedRequest &request);

    QString m_projectId;
    QHash<QString, QJsonObject> m_documents; ///< by path, e.g. "users/abc"
    int m_version = 0;
};
