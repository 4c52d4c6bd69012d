#pragma once

#include <QString>

namespace lexavo {

/// Sign-in failures raised by the application itself, with the texts the user sees.
enum class AuthError {
    MissingFirebaseClientID,
    MissingPresenter,
    MissingGoogleIdToken,
    UnsupportedPlatform
};

QString authErrorDescription(AuthError error);

/// What the sign-in screen shows for a failure described by `description`: keychain trouble
/// gets one fixed hint, everything else is shown as it is.
QString signInErrorMessage(const QString &description);

} // namespace lexavo
