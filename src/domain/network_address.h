#pragma once

#include <QString>
#include <QUrl>

namespace lexavo {

// Whether a secret (a token, a key, an authorisation code) may travel to an address in the
// clear. Plain http and ws are for this machine only; everything else must be encrypted.

/// "localhost" (any case) or a loopback address (127.0.0.0/8, ::1).
bool isLoopbackHost(const QString &host);

/// https to any host, or plain http to a loopback host; never a URL without a host.
bool isSecureOrLoopback(const QUrl &url);

} // namespace lexavo
