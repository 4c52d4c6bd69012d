pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// The devices to record from: microphones, and outputs when the computer's sound is
// captioned, "System default" first and the current one checked; a meter at the top shows
// what the chosen devices hear now, before a session as well as during one.
Column {
    id: list
    required property AudioPanel panel

    width: 300
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Audio devices")

    SectionLabel {
        leftPadding: 18
        rightPadding: 18
        topPadding: 16
        bottomPadding: 10
        text: qsTr("LEVEL")
    }
    LevelMeterBar {
        objectName: "deviceListMeter"
        x: 18
        width: parent.width - 36
        peak: list.panel.peak
        rms: list.panel.rms
    }
    Item {
        width: 1
        height: 12
    }
    Section {
        visible: list.panel.usesInput
        title: qsTr("MICROPHONE")
        rows: list.panel.inputRows
        symbol: "mic.fill"
        prefix: "input_"
        onChosen: id => list.panel.chooseInput(id)
    }
    Section {
        visible: list.panel.usesOutput
        title: qsTr("SOUND OF THIS COMPUTER")
        rows: list.panel.outputRows
        symbol: "speaker.wave.2.fill"
        prefix: "output_"
        onChosen: id => list.panel.chooseOutput(id)
    }

    component Section: Column {
        id: section
        property string title
        property var rows: []
        property string symbol
        property string prefix
        signal chosen(string id)
        width: parent.width

        Divider {
            width: parent.width
        }
        SectionLabel {
            leftPadding: 18
            rightPadding: 18
            topPadding: 12
            bottomPadding: 4
            text: section.title
        }
        Column {
            width: parent.width
            bottomPadding: 8
            Repeater {
                model: section.rows
                DeviceRow {
                    required property var modelData
                    objectName: section.prefix + (modelData.id.length > 0 ? modelData.id : "default")
                    width: parent.width
                    text: modelData.title
                    detail: modelData.detail
                    symbol: section.symbol
                    isSelected: modelData.isSelected
                    opacity: modelData.isConnected ? 1 : 0.6
                    onClicked: section.chosen(modelData.id)
                }
            }
        }
    }

    // A device: its badge, its name and, below it, what the default stands for now or that a
    // chosen device is not connected; the current one is checked.
    component DeviceRow: AbstractButton {
        id: device
        property string symbol
        property string detail
        property bool isSelected
        readonly property color tint: isSelected ? Theme.accent : Theme.textSecondary

        horizontalPadding: 18
        verticalPadding: 8
        hoverEnabled: true
        Accessible.role: Accessible.RadioButton
        Accessible.name: detail.length > 0 ? text + ", " + detail : text
        Accessible.checkable: true
        Accessible.checked: isSelected
        background: Rectangle {
            color: device.hovered ? Qt.rgba(Theme.textTertiary.r, Theme.textTertiary.g, Theme.textTertiary.b, 0.08)
                                  : "transparent"
        }
        contentItem: RowLayout {
            spacing: 12
            Rectangle {
                width: 32
                height: 32
                radius: 8
                color: Qt.rgba(device.tint.r, device.tint.g, device.tint.b, 0.14)
                Icon {
                    anchors.centerIn: parent
                    name: device.symbol
                    color: device.tint
                    size: 13
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText // device names come from the sound server
                    text: device.text
                    font: Theme.plexFont(14, Font.DemiBold)
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    visible: device.detail.length > 0
                    textFormat: Text.PlainText
                    text: device.detail
                    font: Theme.plexFont(11)
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            Icon {
                visible: device.isSelected
                name: "checkmark"
                color: Theme.accent
                size: 12
            }
        }

        FocusRing {}
    }
}
