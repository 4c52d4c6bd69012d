import QtQuick
import Lexavo

// The application mark: the sparkle on an accent tile.
Rectangle {
    property real symbolSize: 20

    width: 48
    height: 48
    radius: Units.largeRadius
    color: Theme.accent

    Icon {
        anchors.centerIn: parent
        name: "sparkle"
        color: "white"
        size: parent.symbolSize
    }
}
