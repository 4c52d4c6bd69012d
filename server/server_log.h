#pragma once

#include <QLoggingCategory>

// lexavo.server: what the access log does not hold: where the server listens and with which
// engine, sessions refused, and engine failures. Never a token or the user's text.
Q_DECLARE_LOGGING_CATEGORY(lcServer)
