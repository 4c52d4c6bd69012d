#pragma once

#include "domain/text_result.h"
#include "firebase_user.h"
#include "identity_endpoints.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;

namespace lexavo {

class CredentialStore;
struct JsonReply;

/// Firebase Authentication over its REST API: Google credentials in, a Firebase user with
/// refreshing ID tokens out. The refresh token goes to the credential store so that the next
/// start can restore the session.
class FirebaseAuthClient : public QObject {
    Q_OBJECT
public:
    FirebaseAuthClient(IdentityEndpoints endpoints, CredentialStore *store,
                       QNetworkAccessManager *network, QObject *parent = nullptr);

    /// The error is the user-facing description of the failure; empty on success.
    using UserCallback =
        std::function<void(const std::optional<FirebaseUser> &user, const QString &error)>;

    std::optional<FirebaseUser> currentUser() const { return m_user; }

    /// Makes the user of the stored refresh token current, if the service still accepts it.
    /// A token the service has revoked is forgotten; a network failure keeps it for next time.
    void restoreStoredUser(UserCallback done);
    /// Exchanges a Google ID token (and access token) for a Firebase user and makes it current.
    void signInWithGoogle(const QString &googleIdToken, const QString &googleAccessToken,
                          UserCallback done);
    /// The current user's ID token; a cached one unless it is close to expiry or `forceRefresh`.
    /// Fails when there is no current user or the service refuses.
    void idToken(bool forceRefresh, TextCallback done);
    void signOut();
    /// Whether a signed-in user is kept for the next start (the keyring works).
    bool remembersSignIn() const;

signals:
    /// `remembersSignIn` became false.
    void sessionMemoryLost();

private:
    struct Session {
        QString idToken;
        QString refreshToken;
        QDateTime expiresAt;
    };

    void refresh(const QString &refreshToken, std::function<void(const QString &error)> done);
    void lookUp(UserCallback done);
    void finishRefresh(const QString &error);
    void adoptSignIn(const QString &idToken, const QString &refreshToken, const QString &expiresIn);
    QString describe(const JsonReply &reply) const;

    IdentityEndpoints m_endpoints;
    QPointer<CredentialStore> m_store;
    QNetworkAccessManager *m_network;
    std::optional<FirebaseUser> m_user;
    Session m_session;
    QList<std::function<void(const QString &)>> m_refreshWaiters;
    quint64 m_generation = 0; ///< a sign-in or sign-out makes answers of older calls stale
};

} // namespace lexavo
