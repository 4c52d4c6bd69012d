import QtQuick
import QtQuick.Controls
import Lexavo

// What a live pane shows while its list is empty.
Item {
    id: empty
    property string symbol: "mic"
    property string detail

    Column {
        anchors.centerIn: parent
        spacing: Units.mediumSpacing
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: empty.symbol
            color: Theme.textTertiary
            opacity: 0.7
            size: 28
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Start your session to begin")
            font: Theme.plexFont(15, Font.DemiBold)
            color: Theme.textSecondary
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: empty.detail
            font: Theme.plexFont(12)
            color: Theme.textTertiary
        }
    }
}
