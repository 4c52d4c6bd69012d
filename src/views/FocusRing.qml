import QtQuick
import QtQuick.Templates as T
import Lexavo

// The ring a control shows while it has the keyboard's focus (reached with Tab, not clicked).
Rectangle {
    // Only a control knows whether its focus came from the keyboard. Any control: the
    // styled Control type would leave out buttons, fields and the rest.
    property T.Control control: parent as T.Control
    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -2
    radius: Units.radius
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
    visible: control !== null && control.visualFocus
    z: 10
}
