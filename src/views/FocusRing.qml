import QtQuick
import Lexavo

// The ring a control shows while it has the keyboard's focus (reached with Tab, not clicked).
Rectangle {
    property Item control: parent
    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -2
    radius: 8
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
    visible: control && control.visualFocus === true
    z: 10
}
