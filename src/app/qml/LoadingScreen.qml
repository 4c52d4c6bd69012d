import QtQuick
import QtQuick.Controls
import Lexavo

// Shown while it is not yet known whether somebody is signed in.
Rectangle {
    color: Theme.background

    Column {
        anchors.centerIn: parent
        spacing: Units.wideSpacing

        AppMark {
            objectName: "loadingMark"
            anchors.horizontalCenter: parent.horizontalCenter
        }
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 20
            height: 20
            padding: 0
            palette.dark: Theme.textSecondary
            running: true
        }
    }
}
