#include "auth_error.h"

#include <QCoreApplication>

namespace lexavo {

QString authErrorDescription(AuthError error) {
    switch (error) {
    case AuthError::MissingFirebaseClientID:
        return QCoreApplication::translate(
            "lexavo::AuthError", "Firebase clientID is missing. Add GoogleService-Info.plist.");
    case AuthError::MissingPresenter:
        return QCoreApplication::translate(
            "lexavo::AuthError", "Could not find a window to present the Google sign-in sheet.");
    case AuthError::MissingGoogleIdToken:
        return QCoreApplication::translate("lexavo::AuthError",
                                           "Google did not return an id token.");
    case AuthError::UnsupportedPlatform:
        return QCoreApplication::translate("lexavo::AuthError", "This platform is not supported.");
    }
    return {};
}

QString signInErrorMessage(const QString &description) {
    if (description.contains(QLatin1String("keychain"), Qt::CaseInsensitive) ||
        description.contains(QLatin1String("-34018")))
        return QCoreApplication::translate(
            "lexavo::AuthError", "Keyring access failed. Check that the password keyring of this "
                                 "computer is running and unlocked.");
    return description;
}

} // namespace lexavo
