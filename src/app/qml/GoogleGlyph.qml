import QtQuick
import Qt5Compat.GraphicalEffects

// Google's "G" on a white disc, drawn in whatever square it is given.
Item {
    implicitWidth: 18
    implicitHeight: 18

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "white"
    }
    Text {
        id: letter
        anchors.centerIn: parent
        text: "G"
        font.pixelSize: 14
        font.bold: true
        visible: false
    }
    LinearGradient {
        anchors.fill: letter
        source: letter
        start: Qt.point(0, 0)
        end: Qt.point(letter.width, letter.height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#4285F4" }
            GradientStop { position: 1 / 3; color: "#34A853" }
            GradientStop { position: 2 / 3; color: "#FBBC04" }
            GradientStop { position: 1.0; color: "#EA4335" }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 0.5
        border.color: Qt.rgba(0, 0, 0, 0.08)
    }
}
