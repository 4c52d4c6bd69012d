#pragma once

#include <QString>

namespace lexavo::identityTexts {

/// The same text the backend client gives its missing-authenticated-user error.
QString missingAuthenticatedUser();
QString signInSuperseded();
QString signInCancelled();
QString signInTimedOut();
/// A user-facing text for an error code of the Firebase Authentication REST API.
QString forFirebaseError(const QString &code, int httpStatus);

} // namespace lexavo::identityTexts
