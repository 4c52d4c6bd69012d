#pragma once

#include "engine.h"

namespace lexavo::server {

/// "scripted": plays a JSON Lines script (see scripted_recogniser.h) and translates from a
/// small word list. For tests and for trying the app without speech.
EngineEntry scriptedEngine();

} // namespace lexavo::server
