#pragma once

#include "text_result.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

namespace lexavo {

/// A signed-in identity as the session sees it.
struct AuthUser {
    QString uid;
    QString email;
    std::optional<QString> displayName;
    std::optional<QUrl> photoURL;
    QString idToken; ///< token of the moment of sign-in; not refreshed in place
    /// The computer's own user of "On this computer", with no account behind it.
    bool onThisComputer = false;

    bool operator==(const AuthUser &) const = default;
};

/// What the session and the views need of the authentication state holder.
class AuthStateHolder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    /// The signed-in user, or nothing in every other state.
    virtual std::optional<AuthUser> signedInUser() const = 0;
    /// A current ID token for the signed-in user; calls back once on the main thread.
    virtual void fetchIdToken(bool forceRefresh, TextCallback done) = 0;
    /// Ends the signed-in state.
    Q_INVOKABLE virtual void signOut() = 0;

signals:
    /// Who is signed in, or whether anyone is, may have changed.
    void stateChanged();
};

} // namespace lexavo
