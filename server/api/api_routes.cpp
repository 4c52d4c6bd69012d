#include "api_routes.h"

#include "../backend_server.h"

namespace lexavo::server {

void registerApiRoutes(BackendServer &server) {
    // One line per route, e.g. registerTranslateRoute(server);
    Q_UNUSED(server);
}

} // namespace lexavo::server
