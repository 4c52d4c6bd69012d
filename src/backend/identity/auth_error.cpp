#include "auth_error.h"

namespace lexavo {

QString authErrorDescription(AuthError error) {
    switch (error) {
    case AuthError::MissingFirebaseClientID:
        return QStringLiteral("Firebase clientID is missing. Add GoogleService-Info.plist.");
    case AuthError::MissingPresenter:
        return QStringLiteral("Could not find a window to present the Google sign-in sheet.");
    case AuthError::MissingGoogleIdToken:
        return QStringLiteral("Google did not return an id token.");
    case AuthError::UnsupportedPlatform:
        return QStringLiteral("This platform is not supported.");
    }
    return {};
}

QString signInErrorMessage(const QString &description) {
    if (description.contains(QLatin1String("keychain"), Qt::CaseInsensitive) ||
        description.contains(QLatin1String("-34018")))
        return QStringLiteral("Keychain access failed. In Xcode, add Signing & Capabilities > "
                              "Keychain Sharing to the Lexavo target.");
    return description;
}

} // namespace lexavo
