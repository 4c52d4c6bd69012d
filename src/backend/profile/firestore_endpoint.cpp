/*
 * Picks the Firestore origin from the environment and builds document addresses on it; an empty
 * QUrl stands for an address that cannot be formed.
 */
#include "firestore_endpoint.h"

#include "domain/network_address.h"

namespace lexavo {

namespace {

QString segment(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

FirestoreEndpoint FirestoreEndpoint::forEnvironment(const QString &projectId,
                                                    const QProcessEnvironment &env) {
    const QString emulator = env.value(QStringLiteral("FIRESTORE_EMULATOR_HOST")).trimmed();
    if (!emulator.isEmpty()) {
        const QUrl origin(QStringLiteral("http://") + emulator, QUrl::StrictMode);
        // A remote host, or a value with a path such as "localhost:8080/x", falls through to
        // Google's service, so plain http is used on loopback only.
        if (origin.isValid() && isLoopbackHost(origin.host()) && origin.path().isEmpty())
            return {origin, projectId};
    }
    return {QUrl(QStringLiteral("https://firestore.googleapis.com")), projectId};
}

QUrl FirestoreEndpoint::documentUrl(const QString &collection, const QString &documentId) const {
    if (projectId.isEmpty() || collection.isEmpty() || documentId.isEmpty() || !origin.isValid())
        return {};
    QUrl url = origin;
    // All three go in by one arg call, so a "%2F" inside a segment is not taken for placeholder
    // %2. Strict mode keeps that escape; the default mode would turn it into "%252F".
    url.setPath(QStringLiteral("/v1/projects/%1/databases/(default)/documents/%2/%3")
                    .arg(segment(projectId), segment(collection), segment(documentId)),
                QUrl::StrictMode);
    return url;
}

} // namespace lexavo
