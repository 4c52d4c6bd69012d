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

    bool operator==(const AuthUser &) const = default;
};

/// What the session needs of the authentication state holder.
class AuthStateHolder {
public:
    virtual ~AuthStateHolder() = default;
    /// The signed-in user, or nothing in every other state.
    virtual std::optional<AuthUser> signedInUser() const = 0;
    /// A current ID token for the signed-in user; calls back once on the main thread.
    virtual void fetchIdToken(bool forceRefresh, TextCallback done) = 0;
};

} // namespace lexavo
