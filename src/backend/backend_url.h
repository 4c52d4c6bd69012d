#pragma once

#include <QString>
#include <QUrl>

namespace lexavo {

/// The origin (scheme, host, port) of `configured` when it may carry ID tokens, else an
/// invalid URL: https anywhere, plain http only to this machine.
QUrl acceptableBackendOrigin(const QUrl &configured);

/// True when `url` may carry secrets (tokens, codes, keys): https to any host, plain http only
/// to a loopback host, so that nothing leaves the machine unencrypted.
bool isSecureOrLoopback(const QUrl &url);

/// "localhost" or a loopback address: a host that plain http may reach without leaving
/// the machine.
bool isLoopbackHost(const QString &host);

/// `path` on `base`, replacing any path and query the base has; a missing leading "/" is added.
QUrl endpointURL(const QUrl &base, const QString &path);

} // namespace lexavo
