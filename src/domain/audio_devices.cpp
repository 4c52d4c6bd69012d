#include "audio_devices.h"

namespace lexavo {

QString AudioDeviceList::describe(const QList<AudioDevice> &devices, const QString &name) {
    for (const AudioDevice &device : devices)
        if (device.name == name)
            return device.description.isEmpty() ? device.name : device.description;
    return {};
}

} // namespace lexavo
