#include "fake_firestore.h"

#include <QDateTime>
#include <QJsonDocument>

namespace {

QByteArray errorBody(int code, const char *status) {
    const QJsonObject error{{"code", code}, {"message", status}, {"status", status}};
    return QJsonDocument(QJsonObject{{"error", error}}).toJson(QJsonDocument::Compact);
}

} // namespace

FakeFirestore::FakeFirestore(QString projectId)
    : m_projectId(std::move(projectId)) {
    http.setHandler([this](const RecordedRequest &request) { return read(request); });
}

void FakeFirestore::setDocument(const QString &path, const QJsonObject &fields) {
    // Distinct, increasing update times, like the real service's microsecond stamps.
    const QString time =
        QDateTime::fromSecsSinceEpoch(1700000000 + ++m_version, Qt::UTC).toString(Qt::ISODate);
    m_documents.insert(path,
                       QJsonObject{{"fields", fields}, {"updateTime", time}, {"createTime", time}});
}

void FakeFirestore::removeDocument(const QString &path) {
    m_documents.remove(path);
}

int FakeFirestore::readsOf(const QString &path) const {
    const QString prefix =
        QStringLiteral("/v1/projects/%1/databases/(default)/documents/").arg(m_projectId);
    return int(std::count_if(http.requests.cbegin(), http.requests.cend(),
                             [&](const RecordedRequest &r) { return r.path == prefix + path; }));
}

QHttpServerResponse FakeFirestore::read(const RecordedRequest &request) {
    const QString prefix =
        QStringLiteral("/v1/projects/%1/databases/(default)/documents/").arg(m_projectId);
    if (request.method != "GET" || !request.path.startsWith(prefix))
        return jsonResponse(errorBody(404, "NOT_FOUND"), 404);
    if (!request.header("Authorization").startsWith("Bearer ") ||
        request.header("Authorization").size() <= 7)
        return jsonResponse(errorBody(403, "PERMISSION_DENIED"), 403);
    if (failWith != 0)
        return jsonResponse(errorBody(failWith, "INTERNAL"), failWith);
    const QString path = request.path.mid(prefix.size());
    if (!m_documents.contains(path))
        return jsonResponse(errorBody(404, "NOT_FOUND"), 404);
    QJsonObject document = m_documents.value(path);
    document.insert(
        QStringLiteral("name"),
        QStringLiteral("projects/%1/databases/(default)/documents/%2").arg(m_projectId, path));
    return jsonResponse(QJsonDocument(document).toJson(QJsonDocument::Compact));
}
