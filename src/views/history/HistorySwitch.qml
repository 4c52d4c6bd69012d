import QtQuick
import QtQuick.Controls
import Lexavo

// An on/off switch in the theme's colours.
Switch {
    id: control
    spacing: Units.spacing
    padding: 0
    font: Theme.plexFont(12, Font.Medium)
    Accessible.name: text
    Accessible.onPressAction: {
        toggle();
        toggled();
    }
    Accessible.onToggleAction: {
        toggle();
        toggled();
    }

    indicator: Rectangle {
        x: control.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 32
        implicitHeight: 18
        radius: 9
        color: control.checked ? Theme.accent : Theme.controlBorder
        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            radius: 7
            color: "white"
            Behavior on x {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }
    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
        text: control.text
        font: control.font
        color: Theme.textSecondary
    }

    FocusRing {}
}
