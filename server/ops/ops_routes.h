#pragma once

namespace lexavo::server {

class BackendServer;

/// GET /healthz (the process answers), GET /readyz (it can take traffic: signing keys loaded,
/// the engine's upstream reachable, not shutting down) and GET /metrics (Prometheus text).
void registerOpsRoutes(BackendServer &server);

} // namespace lexavo::server
