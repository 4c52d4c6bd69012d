#pragma once

#include "choices.h"

#include <QList>
#include <QString>
#include <functional>

namespace lexavo {

class LevelMeter;

/// Which devices a capture records. An empty name means the desktop's default; a name is the
/// device's stable identifier, which survives replugging and renaming by the user.
struct AudioDeviceChoice {
    QString input;  ///< microphone
    QString output; ///< the output whose monitor is "the computer's audio"
    /// What the user last read for each chosen device, to name it while it is not connected.
    QString inputLabel;
    QString outputLabel;
    bool operator==(const AudioDeviceChoice &) const = default;
};

/// One device as the sound server lists it.
struct AudioDevice {
    QString name;        ///< stable identifier
    QString description; ///< what the user reads ("USB Headset")
    bool operator==(const AudioDevice &) const = default;
};

/// The devices the computer has now; outputs are listed for their monitors.
struct AudioDeviceList {
    QList<AudioDevice> inputs;
    QList<AudioDevice> outputs;
    QString defaultInput;
    QString defaultOutput;
    bool operator==(const AudioDeviceList &) const = default;

    /// The description of the device called `name`, or empty when there is none.
    static QString describe(const QList<AudioDevice> &devices, const QString &name);
};

/// The desktop's audio devices for the device list: who is there, kept up to date while it is
/// watched, and a capture that only feeds a meter so a device can be tried before a session.
class AudioDeviceDirectory {
public:
    using Changed = std::function<void(const AudioDeviceList &)>;

    virtual ~AudioDeviceDirectory() = default;
    /// Reports the list now and after every change, on the main thread, until `unwatch`.
    virtual void watch(Changed changed) = 0;
    virtual void unwatch() = 0;
    /// Records `source` on the chosen devices into `meter` only; a running preview is replaced.
    /// The meter outlives the preview.
    virtual void startPreview(AudioSource source, const AudioDeviceChoice &devices,
                              LevelMeter &meter) = 0;
    virtual void stopPreview() = 0;
};

} // namespace lexavo
