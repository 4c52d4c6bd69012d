import QtQuick
import QtQuick.Controls
import Lexavo
import Lexavo.App

ApplicationWindow {
    id: window
    required property AuthService auth
    property bool demo: false

    width: 1280
    height: 800
    minimumWidth: 720
    minimumHeight: 560
    visible: true
    title: qsTr("Lexavo")
    color: Theme.background

    RootView {
        anchors.fill: parent
        auth: window.auth
        demo: window.demo
    }
}
