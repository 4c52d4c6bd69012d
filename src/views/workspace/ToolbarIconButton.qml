import QtQuick
import QtQuick.Controls
import Lexavo

// A plain icon button of the window toolbar with its tooltip as accessible name.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: button
    property string symbol
    property color tint: Theme.textSecondary
    property real symbolSize: 14
    property string tip

    implicitWidth: 30
    implicitHeight: 28
    hoverEnabled: true
    Accessible.name: tip
    ToolTip.visible: hovered && tip.length > 0
    ToolTip.text: tip
    ToolTip.delay: 600

    background: Rectangle {
        radius: Units.smallRadius
        color: button.hovered ? Qt.rgba(Theme.textTertiary.r, Theme.textTertiary.g, Theme.textTertiary.b, 0.16)
                              : "transparent"
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: button.symbol
            color: button.tint
            size: button.symbolSize
        }
    }

    FocusRing {}
}
