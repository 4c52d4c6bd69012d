#include "engine.h"
#include "ondevice/on_device_engine.h"
#include "relay/relay_engine.h"
#include "scripted_engine.h"

namespace lexavo::server {

const QList<EngineEntry> &engineRegistry() {
    // One line per engine; the first is the default.
    static const QList<EngineEntry> engines{onDeviceEngine(), relayEngine(), scriptedEngine()};
    return engines;
}

const EngineEntry *findEngine(const QString &name) {
    for (const EngineEntry &entry : engineRegistry()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace lexavo::server
