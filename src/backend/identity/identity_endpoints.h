#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace lexavo {

/// Where the Firebase Authentication REST calls go: Google's services, or the Auth emulator
/// named by FIREBASE_AUTH_EMULATOR_HOST, the way Firebase's own SDKs choose.
struct IdentityEndpoints {
    QUrl identityToolkit; ///< base of ".../v1/accounts:..."
    QUrl secureToken;     ///< base of ".../v1/token"
    QString apiKey;

    /// The emulator host is only honoured on this machine: ID and refresh tokens travel to it
    /// over plain HTTP.
    static IdentityEndpoints forEnvironment(const QString &apiKey, const QProcessEnvironment &env);
    static IdentityEndpoints forEmulator(const QString &apiKey, const QString &hostAndPort);

    QUrl accountsUrl(const QString &method) const; ///< e.g. "signInWithIdp"
    QUrl tokenUrl() const;
};

} // namespace lexavo
