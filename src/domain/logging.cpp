#include "logging.h"

namespace lexavo {

Q_LOGGING_CATEGORY(lcSession, "lexavo.session", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSocket, "lexavo.socket", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAudio, "lexavo.audio", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBackend, "lexavo.backend", QtInfoMsg)
Q_LOGGING_CATEGORY(lcIdentity, "lexavo.identity", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUpdate, "lexavo.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHistory, "lexavo.history", QtInfoMsg)

} // namespace lexavo
