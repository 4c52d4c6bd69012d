import QtQuick
import QtQuick.Layouts
import Lexavo

// The audio section's device entry: opens the device list, and shows the level of what a
// running session captures right under the audio rows.
ColumnLayout {
    id: entry
    required property AudioPanel panel
    required property OpenSurfaces surfaces

    spacing: 8

    SidebarRow {
        id: row
        objectName: "audioDevicesRow"
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        text: qsTr("Devices")
        symbol: "waveform"
        isHighlighted: entry.panel.isListOpen
        onClicked: entry.surfaces.togglePopover(OpenSurfaces.SidebarAudioDevices)
        SidePopover {
            open: entry.panel.isListOpen
            // The row sits low in the sidebar: the list grows upwards from it.
            y: row.height - height + 12
            arrowY: height - 12 - row.height / 2
            margins: 8
            onDismissed: entry.surfaces.closePopover(OpenSurfaces.SidebarAudioDevices)
            content: AudioDeviceList {
                panel: entry.panel
            }
        }
    }
    LevelMeterBar {
        objectName: "sessionMeter"
        Layout.fillWidth: true
        Layout.leftMargin: 28
        Layout.rightMargin: 28
        visible: entry.panel.isMetering && !entry.panel.isListOpen
        peak: entry.panel.peak
        rms: entry.panel.rms
    }
}
