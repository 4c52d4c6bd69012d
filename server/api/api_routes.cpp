#include "api_routes.h"

#include "../backend_server.h"
#include "translate_route.h"

namespace lexavo::server {

void registerApiRoutes(BackendServer &server) {
    // One line per route.
    registerTranslateRoute(server);
}

} // namespace lexavo::server
