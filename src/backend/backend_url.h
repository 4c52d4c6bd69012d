#pragma once

#include <QString>
#include <QUrl>

namespace lexavo {

/// The origin (scheme, host, port) of `configured` when it may carry ID tokens, else an
/// invalid URL: https anywhere, plain http only to this machine.
QUrl acceptableBackendOrigin(const QUrl &configured);

/// `path` on `base`, replacing any path and query the base has; a missing leading "/" is added.
QUrl endpointURL(const QUrl &base, const QString &path);

} // namespace lexavo
