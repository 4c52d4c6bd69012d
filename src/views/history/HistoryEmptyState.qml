import QtQuick
import QtQuick.Controls
import Lexavo

// What the history shows when it has nothing to list.
Item {
    id: empty
    property string title
    property string detail

    Column {
        anchors.centerIn: parent
        spacing: Units.mediumSpacing
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "clock.arrow.circlepath"
            color: Theme.textTertiary
            opacity: 0.7
            size: 28
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: empty.title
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
