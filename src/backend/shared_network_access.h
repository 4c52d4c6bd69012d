#pragma once

class QNetworkAccessManager;

namespace lexavo {

/// The process's one HTTP client; created on first use on the main thread, owned by the
/// application object so that it goes away before the networking it relies on.
QNetworkAccessManager &sharedNetworkAccessManager();

} // namespace lexavo
