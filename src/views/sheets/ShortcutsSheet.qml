import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// Every keyboard shortcut of the workspace, as this desktop writes its keys.
SheetCard {
    id: sheet
    title: qsTr("Keyboard shortcuts")
    maxWidth: 440
    signal closed
    onDismissRequested: closed()

    ColumnLayout {
        width: parent.width
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Units.wideMargin
            Layout.bottomMargin: Units.smallMargin
            Label {
                Layout.fillWidth: true
                text: sheet.title
                font: Theme.plexFont(17, Font.Bold)
                color: Theme.textPrimary
            }
            CloseButton {
                objectName: "shortcutsCloseButton"
                onClicked: sheet.closed()
            }
        }
        Repeater {
            model: KeyboardShortcuts.rows
            delegate: RowLayout {
                id: shortcutRow
                required property var modelData
                Layout.fillWidth: true
                Layout.leftMargin: Units.wideMargin
                Layout.rightMargin: Units.wideMargin
                Layout.bottomMargin: 10
                Label {
                    Layout.fillWidth: true
                    text: shortcutRow.modelData.title
                    font: Theme.plexFont(13)
                    color: Theme.textPrimary
                }
                Rectangle {
                    implicitWidth: keysText.implicitWidth + 14
                    implicitHeight: keysText.implicitHeight + 6
                    radius: Units.smallRadius
                    color: Theme.background
                    border.width: 1
                    border.color: Theme.controlBorder
                    Label {
                        id: keysText
                        anchors.centerIn: parent
                        text: shortcutRow.modelData.keys
                        font: Theme.plexFont(12, Font.DemiBold)
                        color: Theme.textSecondary
                    }
                }
            }
        }
        Item {
            Layout.preferredHeight: 12
        }
    }
}
