pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// The main pane: language chips, title, sort toggle and clear button above the transcript.
Item {
    id: panel
    required property TranscriptionViewModel viewModel
    readonly property var chips: DictionaryPanelRules.languageChipLabels(
                                     viewModel.settings.transcriptionLanguages)
    readonly property alias list: segmentList

    signal languageChipClicked

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Units.largeMargin
            Layout.rightMargin: Units.largeMargin
            Layout.topMargin: Units.margin
            Layout.bottomMargin: Units.margin
            spacing: Units.largeSpacing

            Row {
                spacing: Units.smallSpacing
                Repeater {
                    model: panel.chips
                    LanguageChip {
                        required property string modelData
                        required property int index
                        objectName: "languageChip" + index
                        text: modelData
                        primary: index === 0
                        tip: qsTr("Select transcription language")
                        onClicked: panel.languageChipClicked()
                    }
                }
            }
            Label {
                text: qsTr("Live Transcription")
                font: Theme.plexFont(13, Font.DemiBold)
                color: Theme.textSecondary
            }
            Item {
                Layout.fillWidth: true
            }
            AbstractButton {
                Accessible.onPressAction: clicked()
                FocusRing {}
                id: sortToggle
                objectName: "sortToggle"
                readonly property bool newestFirst: panel.viewModel.settings.sortNewestFirst
                readonly property string tip: newestFirst ? qsTr("Newest first") : qsTr("Newest last")
                implicitWidth: 22
                implicitHeight: 28
                hoverEnabled: true
                Accessible.name: tip
                ToolTip.visible: hovered
                ToolTip.text: tip
                ToolTip.delay: 600
                onClicked: panel.viewModel.settings.sortNewestFirst = !newestFirst
                background: Item {}
                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: -2
                        Icon {
                            name: "arrow.up"
                            size: 10
                            color: sortToggle.newestFirst ? Theme.accent : Theme.textTertiary
                        }
                        Icon {
                            name: "arrow.down"
                            size: 10
                            color: sortToggle.newestFirst ? Theme.textTertiary : Theme.accent
                        }
                    }
                }
            }
            AbstractButton {
                Accessible.onPressAction: clicked()
                FocusRing {}
                objectName: "clearButton"
                implicitWidth: 26
                implicitHeight: 26
                hoverEnabled: true
                Accessible.name: qsTr("Clear")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Clear")
                ToolTip.delay: 600
                onClicked: panel.viewModel.clearTranscript()
                background: Item {}
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        name: "arrow.counterclockwise"
                        size: 12
                        color: Theme.textSecondary
                    }
                }
            }
        }

        SegmentListView {
            id: segmentList
            objectName: "transcriptionList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: count > 0
            viewModel: panel.viewModel
            segments: panel.viewModel.transcriptionModel
        }
        EmptyState {
            objectName: "transcriptionEmptyState"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: segmentList.count === 0
            symbol: "mic"
            detail: qsTr("Transcription will appear here")
        }
    }

    // Declared after the rows for reading order, drawn beneath them.
    CaptionText {
        objectName: "transcriptionCaptions"
        x: segmentList.x
        y: segmentList.y
        width: segmentList.width
        height: segmentList.height
        z: -1
        clip: true
        segments: panel.viewModel.transcriptionModel
        Accessible.name: qsTr("Transcription")
    }
}
