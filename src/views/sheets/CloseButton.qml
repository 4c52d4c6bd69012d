import QtQuick
import QtQuick.Controls
import Lexavo

// The "xmark" in a sheet's header; the whole square is clickable.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: button
    property real symbolSize: 13
    implicitWidth: 28
    implicitHeight: 28
    Accessible.name: qsTr("Close")
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: "xmark"
            color: Theme.textSecondary
            size: button.symbolSize
        }
    }
    background: Item {}

    FocusRing {}
}
