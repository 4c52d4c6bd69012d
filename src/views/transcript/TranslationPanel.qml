pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// The live translation beside the transcript; the transcript pane's controls act on both.
Item {
    id: panel
    required property TranscriptionViewModel viewModel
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

            LanguageChip {
                objectName: "translationLanguageChip"
                text: panel.viewModel.settings.translationLanguage
                tip: qsTr("Select translation language")
                onClicked: panel.languageChipClicked()
            }
            Label {
                text: qsTr("Live Translate")
                font: Theme.plexFont(13, Font.DemiBold)
                color: Theme.textSecondary
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 30
            }
        }

        Label {
            objectName: "translationUnavailableNote"
            Layout.fillWidth: true
            Layout.leftMargin: Units.largeMargin
            Layout.rightMargin: Units.largeMargin
            Layout.bottomMargin: 10
            visible: text.length > 0
            text: panel.viewModel.translationUnavailableNote
            wrapMode: Text.Wrap
            font: Theme.plexFont(12, Font.Medium)
            color: Theme.textSecondary
        }

        SegmentListView {
            id: segmentList
            objectName: "translationList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: count > 0
            // Earlier text stays readable, but plainly not a translation into this language.
            opacity: panel.viewModel.translationUnavailableNote.length > 0 ? 0.45 : 1
            viewModel: panel.viewModel
            segments: panel.viewModel.translationModel
        }
        EmptyState {
            objectName: "translationEmptyState"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: segmentList.count === 0
            symbol: "globe"
            detail: qsTr("Translation will appear here")
        }
    }

    // Declared after the rows for reading order, drawn beneath them.
    CaptionText {
        objectName: "translationCaptions"
        x: segmentList.x
        y: segmentList.y
        width: segmentList.width
        height: segmentList.height
        z: -1
        clip: true
        segments: panel.viewModel.translationModel
        Accessible.name: qsTr("Translation")
    }
}
