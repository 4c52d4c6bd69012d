/*
 * Defines the server's log category, with messages from info level up enabled by default.
 */
#include "server_log.h"

Q_LOGGING_CATEGORY(lcServer, "lexavo.server", QtInfoMsg)
