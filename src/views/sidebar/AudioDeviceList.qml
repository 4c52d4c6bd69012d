pragma ComponentBehavior: Bound
import QtQuick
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
                BadgeRow {
                    required property var modelData
                    objectName: section.prefix + (modelData.id.length > 0 ? modelData.id : "default")
                    width: parent.width
                    text: modelData.detail.length > 0 ? modelData.title + " · " + modelData.detail
                                                      : modelData.title
                    symbol: section.symbol
                    tint: modelData.isSelected ? Theme.accent : Theme.textSecondary
                    opacity: modelData.isConnected ? 1 : 0.6
                    trailingSymbol: modelData.isSelected ? "checkmark" : ""
                    trailingColor: Theme.accent
                    Accessible.role: Accessible.RadioButton
                    Accessible.checkable: true
                    Accessible.checked: modelData.isSelected
                    onClicked: section.chosen(modelData.id)
                }
            }
        }
    }
}
