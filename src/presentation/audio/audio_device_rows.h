#pragma once

#include "domain/audio_devices.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace lexavo {

/// One row of the device list.
struct AudioDeviceRow {
    QString id;     ///< the stable name to remember; empty for the desktop's default
    QString title;  ///< what the user reads
    QString detail; ///< the default's current device, or that a chosen one is not connected
    bool isSelected = false;
    bool isConnected = true;
    bool operator==(const AudioDeviceRow &) const = default;

    QVariantMap toVariant() const;
};

/// The rows for one kind of device: the desktop's default first, then every device as the
/// server lists it, the chosen one marked. A chosen device that is not connected stays in the
/// list, marked and said to be missing, so the user sees what was chosen and why it is silent.
QList<AudioDeviceRow> audioDeviceRows(const QList<AudioDevice> &devices, const QString &defaultName,
                                      const QString &chosen, const QString &chosenLabel);

/// What to call the device that records now, for texts: the chosen one while it is connected,
/// else the desktop's default by its description; empty when the list does not say.
QString recordingDeviceTitle(const QList<AudioDevice> &devices, const QString &defaultName,
                             const QString &chosen);

} // namespace lexavo
