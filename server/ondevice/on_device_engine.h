#pragma once

#include "engine.h"

namespace lexavo::server {

/// "on-device": English speech recognition with PocketSphinx and translation with the Apertium
/// pairs installed on this computer; nothing leaves the machine.
EngineEntry onDeviceEngine();

} // namespace lexavo::server
