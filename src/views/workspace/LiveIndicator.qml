import QtQuick
import QtQuick.Controls
import Lexavo

// "LIVE" with the session's elapsed time, shown while a session runs.
Rectangle {
    id: indicator
    property string elapsedText

    implicitWidth: row.implicitWidth + 18
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
    color: Qt.rgba(0x22 / 255, 0xC5 / 255, 0x5E / 255, 0.12)
    border.width: 1
    border.color: Qt.rgba(0x22 / 255, 0xC5 / 255, 0x5E / 255, 0.22)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: "#22C55E"
        }
        Label {
            id: label
            objectName: "liveIndicatorText"
            text: "LIVE  " + indicator.elapsedText
            font: Theme.plexFont(10, Font.DemiBold)
            color: "#16A34A"
        }
    }
}
