#pragma once

namespace lexavo::server {

class BackendServer;

/// Adds every HTTP API route to the server; each route lives in its own file under api/.
void registerApiRoutes(BackendServer &server);

} // namespace lexavo::server
