import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Lexavo

// A modal card over the dimmed window. A click on the dimmed area or Escape asks to close.
Item {
    id: sheet
    property real maxWidth: 540
    property real maxHeight: Infinity
    property string title
    default property alias content: body.data
    signal dismissRequested

    // Keys go to the sheet while it is open; a field inside that ignores Escape passes it up.
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: sheet.dismissRequested()

    Rectangle {
        objectName: "sheetBackdrop"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.32)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close %1").arg(sheet.title)
        Accessible.onPressAction: sheet.dismissRequested()
        MouseArea {
            anchors.fill: parent
            onClicked: sheet.dismissRequested()
        }
    }

    DropShadow {
        anchors.fill: card
        source: card
        transparentBorder: true
        verticalOffset: 12
        radius: 30
        samples: 61
        color: Qt.rgba(0, 0, 0, 0.18)
    }
    Rectangle {
        id: card
        objectName: "sheetCard"
        width: Math.min(sheet.maxWidth, sheet.width - 48)
        height: Math.min(body.childrenRect.height, sheet.maxHeight, sheet.height - 48)
        anchors.centerIn: parent
        radius: Units.cardRadius
        color: Theme.surface
        border.width: 1
        border.color: Theme.controlBorder
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.title
        // Clicks on the card never reach the backdrop.
        MouseArea {
            anchors.fill: parent
        }
        Item {
            id: body
            anchors.fill: parent
            anchors.margins: 1
            clip: true
        }
    }
}
