#pragma once

#include <QString>

namespace lexavo::identityTexts {

/// The backend client's missing-authenticated-user error, for token requests without a user.
QString missingAuthenticatedUser();
QString signInSuperseded();
QString signInCancelled();
QString signInTimedOut();
/// A user-facing text for an error code of the Firebase Authentication REST API.
QString forFirebaseError(const QString &code, int httpStatus);

} // namespace lexavo::identityTexts
