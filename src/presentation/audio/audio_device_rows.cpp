#include "audio_device_rows.h"

#include <QCoreApplication>

namespace lexavo {

QVariantMap AudioDeviceRow::toVariant() const {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("isSelected"), isSelected},
            {QStringLiteral("isConnected"), isConnected}};
}

QList<AudioDeviceRow> audioDeviceRows(const QList<AudioDevice> &devices, const QString &defaultName,
                                      const QString &chosen, const QString &chosenLabel) {
    QList<AudioDeviceRow> rows;
    rows.append({QString(), QCoreApplication::translate("lexavo::AudioPanel", "System default"),
                 AudioDeviceList::describe(devices, defaultName), chosen.isEmpty(), true});
    bool chosenIsListed = false;
    for (const AudioDevice &device : devices) {
        const bool isChosen = !chosen.isEmpty() && device.name == chosen;
        chosenIsListed = chosenIsListed || isChosen;
        rows.append({device.name, device.description.isEmpty() ? device.name : device.description,
                     QString(), isChosen, true});
    }
    if (!chosen.isEmpty() && !chosenIsListed)
        rows.append({chosen, chosenLabel.isEmpty() ? chosen : chosenLabel,
                     QCoreApplication::translate("lexavo::AudioPanel", "Not connected"), true,
                     false});
    return rows;
}

QString recordingDeviceTitle(const QList<AudioDevice> &devices, const QString &defaultName,
                             const QString &chosen) {
    if (!chosen.isEmpty())
        if (QString title = AudioDeviceList::describe(devices, chosen); !title.isEmpty())
            return title;
    return AudioDeviceList::describe(devices, defaultName);
}

} // namespace lexavo
