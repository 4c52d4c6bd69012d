import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo
import Lexavo.App

// The updater's own answer to a check the user asked for: the new version with its notes
// and a way to the download, that there is nothing newer, or why the check failed.
Popup {
    id: dialog
    property UpdateService updates
    property bool found: false
    property string failure

    objectName: "updateDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 420
    modal: true
    padding: 24
    // Dimmed like the workspace's sheets.
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.32)
    }

    Connections {
        target: dialog.updates
        function onUserCheckFinished(found, failure) {
            dialog.found = found;
            dialog.failure = failure;
            dialog.open();
        }
    }

    background: Rectangle {
        radius: 14
        color: Theme.surface
        border.width: 1
        border.color: Theme.controlBorder
    }

    contentItem: ColumnLayout {
        spacing: Units.largeSpacing
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: dialog.found ? qsTr("A new version of Lexavo is available")
                               : dialog.failure.length > 0 ? qsTr("Update check failed")
                                                           : qsTr("Lexavo is up to date")
            font: Theme.plexFont(16, Font.DemiBold)
            color: Theme.textPrimary
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText // the version comes from the feed
            text: dialog.found && dialog.updates
                  ? qsTr("Version %1 is ready to download.").arg(dialog.updates.availableVersion)
                  : dialog.failure.length > 0 ? dialog.failure
                                              : qsTr("You have the newest version.")
            font: Theme.plexFont(13)
            color: Theme.textSecondary
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(notes.implicitHeight, 240)
            visible: dialog.found && notes.text.length > 0
            Text {
                id: notes
                objectName: "releaseNotes"
                width: dialog.availableWidth
                wrapMode: Text.Wrap
                // Already reduced to a safe subset by the updater: nothing loads, nothing runs.
                textFormat: Text.RichText
                // Rich text takes its link colour from a style sheet, not from `linkColor`.
                text: dialog.updates ? "<style>a { color: %1; }</style>".arg(Theme.accent)
                                       + dialog.updates.releaseNotes : ""
                font: Theme.plexFont(12)
                color: Theme.textSecondary
                onLinkActivated: link => dialog.updates.openLink(link)
                HoverHandler {
                    cursorShape: notes.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Units.spacing
            SheetButton {
                objectName: "updateCloseButton"
                text: dialog.found ? qsTr("Later") : qsTr("OK")
                prominent: !dialog.found
                onClicked: dialog.close()
            }
            SheetButton {
                objectName: "downloadButton"
                visible: dialog.found
                prominent: true
                text: qsTr("Download")
                onClicked: {
                    dialog.updates.openDownload();
                    dialog.close();
                }
            }
        }
    }
}
