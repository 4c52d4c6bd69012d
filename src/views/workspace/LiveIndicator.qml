import QtQuick
import QtQuick.Controls
import Lexavo

// "LIVE" with the session's elapsed time while captions flow; "STALLED" in red while the
// session runs but nothing reaches the backend.
Rectangle {
    id: indicator
    property string elapsedText
    property bool stalled: false
    readonly property color tone: stalled ? Theme.danger : Theme.success

    implicitWidth: row.implicitWidth + 18
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.22)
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
            color: indicator.tone
        }
        Label {
            id: label
            objectName: "liveIndicatorText"
            text: (indicator.stalled ? qsTr("STALLED") : qsTr("LIVE")) + "  " + indicator.elapsedText
            font: Theme.plexFont(10, Font.DemiBold)
            color: indicator.stalled ? "#DC2626" : "#16A34A"
        }
    }
}
