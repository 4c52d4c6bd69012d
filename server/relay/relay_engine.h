#pragma once

#include "../engine.h"

namespace lexavo::server {

/// "relay": each session relayed to the cloud speech service.
EngineEntry relayEngine();

} // namespace lexavo::server
