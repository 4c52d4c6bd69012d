pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Lexavo

// One kept session: its name (edited in place), when and how long, what to copy or export,
// and its transcription beside its translation, read-only.
Item {
    id: view
    required property HistoryBrowser browser
    property real fontSize: 16
    readonly property alias exportDialog: exportDialog

    objectName: "historySessionView"

    Connections {
        target: view.browser
        function onFocusRequested(paneIndex, row) {
            (paneIndex === 0 ? transcription : translation).focusRow(row);
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Units.wideSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Units.mediumSpacing

            PaneHeaderButton {
                objectName: "historyBackButton"
                symbol: "chevron.left"
                tip: view.browser.showsResults ? qsTr("Back to the results") : qsTr("All sessions")
                onClicked: view.browser.close()
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                TextField {
                    id: titleField
                    objectName: "sessionTitleField"
                    Layout.fillWidth: true
                    text: view.browser.openedTitle
                    padding: 0
                    font: Theme.plexFont(17, Font.DemiBold)
                    color: Theme.textPrimary
                    selectionColor: Theme.accent
                    selectByMouse: true
                    background: null
                    Accessible.name: qsTr("Session name")
                    onEditingFinished: view.browser.rename(text)
                    Keys.onEscapePressed: {
                        text = view.browser.openedTitle;
                        focus = false;
                    }
                }
                Label {
                    objectName: "sessionDetails"
                    Layout.fillWidth: true
                    text: view.browser.openedDetails
                    font: Theme.plexFont(12)
                    color: Theme.textTertiary
                    elide: Text.ElideRight
                }
            }
            Row {
                spacing: Units.smallSpacing
                Repeater {
                    model: [qsTr("Transcription"), qsTr("Translation"), qsTr("Both")]
                    LanguageChip {
                        required property string modelData
                        required property int index
                        objectName: "exportContent" + index
                        text: modelData
                        primary: view.browser.exportContent === index
                        tip: qsTr("What to copy and export")
                        onClicked: view.browser.exportContent = index
                    }
                }
            }
            PaneHeaderButton {
                objectName: "copyAllButton"
                symbol: "doc.on.doc"
                tip: qsTr("Copy all")
                onClicked: view.browser.copyAll()
            }
            PaneHeaderButton {
                objectName: "exportButton"
                symbol: "square.and.arrow.up"
                tip: qsTr("Export…")
                onClicked: exportDialog.open()
            }
            PaneHeaderButton {
                objectName: "deleteSessionButton"
                symbol: "trash"
                tip: qsTr("Delete this session")
                onClicked: view.browser.requestDeleteSession()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Units.wideSpacing
            WorkspacePaneModifier {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                HistoryTranscriptColumn {
                    id: transcription
                    objectName: "historyTranscription"
                    anchors.fill: parent
                    title: qsTr("Transcription")
                    segments: view.browser.transcription
                    focusedSegmentId: view.browser.focusedSegmentId
                    fontSize: view.fontSize
                }
            }
            WorkspacePaneModifier {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                HistoryTranscriptColumn {
                    id: translation
                    objectName: "historyTranslation"
                    anchors.fill: parent
                    title: qsTr("Translation")
                    segments: view.browser.translation
                    focusedSegmentId: view.browser.focusedSegmentId
                    fontSize: view.fontSize
                }
            }
        }
    }

    FileDialog {
        id: exportDialog
        objectName: "exportDialog"
        title: qsTr("Export session")
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTr("Save")
        nameFilters: view.browser.exportNameFilters
        currentFolder: view.browser.exportFolder
        selectedFile: view.browser.exportFolder + "/" + view.browser.suggestedFileName
        onAccepted: view.browser.exportTo(selectedFile, selectedNameFilter.index)
    }
    TypedSavePath {
        dialog: exportDialog
        scope: view
        onTyped: file => {
            exportDialog.close();
            view.browser.exportTo(file, exportDialog.selectedNameFilter.index);
        }
    }
}
