import QtQuick
import QtQuick.Controls
import Lexavo

// The square icon buttons in the header of the notes and dictionary panes.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: button
    property string symbol
    property string tip

    implicitWidth: 26
    implicitHeight: 26
    hoverEnabled: true
    Accessible.name: tip
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: 600

    background: Rectangle {
        radius: 7
        color: Theme.background
        border.width: 1
        border.color: Theme.border
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: button.symbol
            color: Theme.textSecondary
            size: 11
        }
    }

    FocusRing {}
}
