import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// Asks before a session, or the whole history, is deleted for good.
SheetCard {
    id: sheet
    required property HistoryBrowser browser
    readonly property bool all: browser.pendingDeletion === HistoryBrowser.DeleteAll

    objectName: "historyConfirmation"
    title: all ? qsTr("Delete all history") : qsTr("Delete session")
    maxWidth: 420
    onDismissRequested: browser.cancelDeletion()

    ColumnLayout {
        width: parent.width
        spacing: Units.largeSpacing
        Label {
            Layout.fillWidth: true
            Layout.topMargin: Units.wideMargin
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            text: sheet.title
            font: Theme.plexFont(18, Font.Bold)
            color: Theme.textPrimary
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            text: sheet.all
                  ? qsTr("Every kept session, with its transcription and translation, is deleted from this computer. This cannot be undone.")
                  : qsTr("“%1” is deleted from this computer. This cannot be undone.").arg(sheet.browser.openedTitle)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.plexFont(13)
            color: Theme.textSecondary
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Units.wideMargin
            Layout.topMargin: 8
            spacing: Units.mediumSpacing
            Item {
                Layout.fillWidth: true
            }
            SheetButton {
                objectName: "cancelDeletionButton"
                text: qsTr("Cancel")
                onClicked: sheet.browser.cancelDeletion()
            }
            SheetButton {
                objectName: "confirmDeletionButton"
                prominent: true
                text: qsTr("Delete")
                onClicked: sheet.browser.confirmDeletion()
            }
        }
    }
}
