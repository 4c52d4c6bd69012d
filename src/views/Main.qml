import QtQuick
import QtQuick.Controls
import Lexavo

ApplicationWindow {
    id: window
    width: 1280
    height: 800
    minimumWidth: 1120
    minimumHeight: 720
    visible: true
    title: qsTr("Lexavo")
    color: Theme.background

    ContentView {
        anchors.fill: parent
    }
}
