import QtQuick
import Qt5Compat.GraphicalEffects
import Lexavo

// The card both live panes sit on: a rounded gradient with an outline and a soft shadow.
Item {
    id: pane
    default property alias content: body.data

    function tinted(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha);
    }

    DropShadow {
        anchors.fill: card
        source: card
        transparentBorder: true
        horizontalOffset: 0
        verticalOffset: 6
        radius: 16
        samples: 33
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.18 : 0.06)
    }
    Rectangle {
        id: card
        objectName: "paneCard"
        anchors.fill: parent
        radius: Units.cardRadius
        gradient: Gradient {
            GradientStop {
                position: 0
                color: pane.tinted(Theme.surface, Theme.dark ? 0.9 : 0.98)
            }
            GradientStop {
                position: 0.5
                color: pane.tinted(Theme.surface, Theme.dark ? 0.84 : 0.96)
            }
            GradientStop {
                position: 1
                color: pane.tinted(Theme.background, Theme.dark ? 0.86 : 0.92)
            }
        }
    }
    // Rows keep clear of the corners (their text is inset further than the corner radius),
    // so a rectangular clip draws the same as a rounded one without an offscreen layer.
    Item {
        id: body
        anchors.fill: parent
        clip: true
    }
    Rectangle {
        objectName: "paneOutline"
        anchors.fill: parent
        radius: Units.cardRadius
        color: "transparent"
        border.width: 1
        border.color: Theme.controlBorder
    }
}
