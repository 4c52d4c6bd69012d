import QtQuick
import QtQuick.Controls
import Lexavo

// A language code chip of a pane header; the first chip of a header is the primary one.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: chip
    property bool primary: true
    property string tip

    implicitWidth: Math.max(40, label.implicitWidth + 16)
    implicitHeight: 30
    hoverEnabled: true
    Accessible.name: tip + ": " + text
    ToolTip.visible: hovered
    ToolTip.text: tip
    ToolTip.delay: 600

    background: Rectangle {
        radius: Units.radius
        color: Theme.background
        border.width: 1
        border.color: chip.primary ? Theme.border : Theme.controlBorder
    }
    contentItem: Label {
        id: label
        text: chip.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: Theme.plexFont(12, Font.DemiBold)
        color: chip.primary ? Theme.textPrimary : Theme.textSecondary
    }

    FocusRing {}
}
