import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// Free notes for the session, stored with every edit so they survive a relaunch. The editor
// and the stored notes are kept in step edit by edit, never by reading the whole text back.
Item {
    id: panel
    required property UserSettings settings
    readonly property bool editorFocused: editor.activeFocus

    /// The close button was pressed; the workspace closes the pane.
    signal closeRequested

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PaneHeader {
            Layout.fillWidth: true
            Layout.leftMargin: Units.margin
            Layout.rightMargin: Units.margin
            Layout.topMargin: Units.smallMargin
            Layout.bottomMargin: Units.smallMargin
            symbol: "note.text"
            title: qsTr("Notes")
            clearTip: qsTr("Clear notes")
            onClearClicked: panel.settings.notepadText = ""
            onCloseClicked: panel.closeRequested()
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.border
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Text {
                objectName: "notesPlaceholder"
                visible: notes.isEmpty
                x: 18
                y: 16
                width: parent.width - 36
                text: qsTr("Jot down notes during the session\u2026")
                font: Theme.plexFont(13)
                color: Theme.textTertiary
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            ScrollView {
                anchors.fill: parent
                TextArea {
                    id: editor
                    objectName: "notesEditor"
                    readOnly: !notes.loaded
                    leftPadding: Units.margin
                    rightPadding: Units.margin
                    topPadding: Units.smallMargin
                    bottomPadding: Units.smallMargin
                    font: Theme.plexFont(13)
                    color: Theme.textPrimary
                    selectionColor: Theme.accent
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    background: null
                    Accessible.name: qsTr("Notes")

                    NotesDocument {
                        id: notes
                        objectName: "notesDocument"
                        editor: editor
                        settings: panel.settings
                        ready: editor.width >= 100
                    }
                }
            }
        }
    }
}
