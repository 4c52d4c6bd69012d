#pragma once

namespace lexavo::server {

class BackendServer;

/// POST /auth/login-sync/: the app reports each sign-in with {"email", "uid"} and the user's
/// ID token. Verified callers get {"status": "ok"}; the request is recorded either way.
void registerLoginSyncRoute(BackendServer &server);

} // namespace lexavo::server
