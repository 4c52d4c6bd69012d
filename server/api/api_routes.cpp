/*
 * Puts the HTTP API together by handing the same server to each route group's own registration
 * function.
 */
#include "api_routes.h"

#include "../backend_server.h"
#include "../ops/ops_routes.h"
#include "login_sync_route.h"
#include "translate_route.h"

namespace lexavo::server {

void registerApiRoutes(BackendServer &server) {
    // One line per route.
    registerTranslateRoute(server);
    registerLoginSyncRoute(server);
    registerOpsRoutes(server);
}

} // namespace lexavo::server
