#include "identity_texts.h"

#include "backend/backend_error.h"

#include <QCoreApplication>

namespace lexavo::identityTexts {

QString missingAuthenticatedUser() {
    return BackendError::missingAuthenticatedUser().description();
}

QString signInSuperseded() {
    return QCoreApplication::translate(
        "lexavo::identityTexts", "The sign-in was interrupted by another sign-in or a sign-out.");
}

QString signInCancelled() {
    return QCoreApplication::translate("lexavo::identityTexts",
                                       "The user canceled the sign-in flow.");
}

QString signInTimedOut() {
    return QCoreApplication::translate(
        "lexavo::identityTexts", "The sign-in took too long and was stopped. Please try again.");
}

QString forFirebaseError(const QString &code, int httpStatus) {
    if (code == QLatin1String("USER_DISABLED"))
        return QCoreApplication::translate(
            "lexavo::identityTexts", "The user account has been disabled by an administrator.");
    if (code == QLatin1String("TOKEN_EXPIRED") || code == QLatin1String("INVALID_REFRESH_TOKEN") ||
        code == QLatin1String("USER_NOT_FOUND"))
        return QCoreApplication::translate(
            "lexavo::identityTexts",
            "The user's credential is no longer valid. The user must sign in again.");
    if (code == QLatin1String("NEED_CONFIRMATION") || code == QLatin1String("EMAIL_EXISTS") ||
        code == QLatin1String("FEDERATED_USER_ID_ALREADY_LINKED"))
        return QCoreApplication::translate(
            "lexavo::identityTexts", "An account already exists with the same email address but "
                                     "different sign-in credentials.");
    if (code == QLatin1String("INVALID_IDP_RESPONSE"))
        return QCoreApplication::translate(
            "lexavo::identityTexts", "The supplied auth credential is malformed or has expired.");
    if (code.isEmpty())
        return QCoreApplication::translate("lexavo::identityTexts",
                                           "Firebase Authentication returned HTTP %1.")
            .arg(httpStatus);
    return QCoreApplication::translate("lexavo::identityTexts",
                                       "Firebase Authentication failed: %1.")
        .arg(code);
}

} // namespace lexavo::identityTexts
