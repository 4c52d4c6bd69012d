#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace lexavo {

/// Where documents of the project's default Firestore database are read: Google's REST
/// service, or the emulator named by FIRESTORE_EMULATOR_HOST when it is on this machine.
struct FirestoreEndpoint {
    QUrl origin;
    QString projectId;

    static FirestoreEndpoint forEnvironment(const QString &projectId,
                                            const QProcessEnvironment &env);

    /// The REST address of a document; each path segment is percent-encoded, so an identifier
    /// cannot step out of its collection. Invalid when the project or a segment is empty.
    QUrl documentUrl(const QString &collection, const QString &documentId) const;
};

} // namespace lexavo
