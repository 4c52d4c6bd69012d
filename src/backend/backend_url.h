#pragma once

#include <QString>
#include <QUrl>

namespace lexavo {

/// The backend origin the deployment names (https, or http on a loopback host), or an
/// invalid URL when it names none or an unacceptable one. Read once per process.
QUrl backendBaseURL();

/// The origin (scheme, host, port) of `configured` when it may carry ID tokens, else an
/// invalid URL: https anywhere, plain http only to this machine.
QUrl acceptableBackendOrigin(const QUrl &configured);

/// "localhost" or a loopback address: a host that plain http may reach without leaving
/// the machine.
bool isLoopbackHost(const QString &host);

/// `path` on `base`, replacing any path and query the base has; a missing leading "/" is added.
QUrl endpointURL(const QUrl &base, const QString &path);
/// `path` on `backendBaseURL()`.
QUrl endpointURL(const QString &path);

} // namespace lexavo
