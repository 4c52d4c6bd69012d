import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Lexavo

// Cancel, Save and Confirm at the foot of a sheet; `prominent` is the accent-filled one.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: button
    property bool prominent: false

    horizontalPadding: 18
    verticalPadding: 10
    Accessible.name: text

    background: Item {
        DropShadow {
            anchors.fill: fill
            source: fill
            visible: button.prominent
            transparentBorder: true
            verticalOffset: 3
            radius: 8
            samples: 17
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.3)
        }
        Rectangle {
            id: fill
            anchors.fill: parent
            radius: 9
            color: button.prominent ? Theme.accent : Theme.surface
            border.width: button.prominent ? 0 : 1
            border.color: Theme.border
            opacity: button.down ? 0.85 : 1
        }
    }
    contentItem: Text {
        text: button.text
        font: Theme.plexFont(13, Font.DemiBold)
        color: button.prominent ? Theme.onAccent : Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    FocusRing {}
}
