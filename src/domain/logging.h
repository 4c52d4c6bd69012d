#pragma once

#include <QLoggingCategory>

// One category per layer, so a failure can be read back after its banner has faded
// (QT_LOGGING_RULES="lexavo.*.debug=true" shows everything). Lines name events and reasons;
// they never carry a token, a key, a password or the text of notes or captions.

namespace lexavo {

Q_DECLARE_LOGGING_CATEGORY(lcSession)  ///< lexavo.session: sessions, settings, banners
Q_DECLARE_LOGGING_CATEGORY(lcSocket)   ///< lexavo.socket: connections, statuses, reconnects
Q_DECLARE_LOGGING_CATEGORY(lcAudio)    ///< lexavo.audio: capture start, stop and failure
Q_DECLARE_LOGGING_CATEGORY(lcBackend)  ///< lexavo.backend: HTTP requests that fail
Q_DECLARE_LOGGING_CATEGORY(lcIdentity) ///< lexavo.identity: sign-in, token refresh, sign-out
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)   ///< lexavo.update: update checks
Q_DECLARE_LOGGING_CATEGORY(lcHistory)  ///< lexavo.history: damaged files, failed writes, migrations

} // namespace lexavo
