#pragma once

#include <QByteArray>
#include <QString>

namespace lexavo {

/// The identity settings of a Firebase `GoogleService-Info.plist`.
struct GoogleServiceInfo {
    QString clientId;  ///< OAuth client identifier for Google sign-in
    QString apiKey;    ///< Firebase Web API key
    QString projectId; ///< Firebase / Firestore project

    /// Google sign-in needs the client identifier; the REST calls need the key and project.
    bool isComplete() const {
        return !clientId.isEmpty() && !apiKey.isEmpty() && !projectId.isEmpty();
    }
    bool operator==(const GoogleServiceInfo &) const = default;

    /// Reads the string entries of an XML property list; anything unreadable yields empty
    /// fields rather than an error, so a damaged file behaves like a missing one.
    static GoogleServiceInfo fromPlist(const QByteArray &xml);
};

} // namespace lexavo
