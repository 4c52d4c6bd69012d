import QtQuick
import QtQuick.Controls
import Lexavo
import Lexavo.App

ApplicationWindow {
    id: window
    required property ApplicationContext context

    width: 1280
    height: 800
    // The workspace needs room for its two panes; sign-in and loading need much less.
    readonly property bool showsWorkspace: content.router.route === RootRouter.Workspace
    minimumWidth: showsWorkspace ? 1120 : 720
    minimumHeight: showsWorkspace ? 720 : 560
    visible: true
    title: qsTr("Lexavo")
    color: Theme.background
    // Every tooltip and default control of the window follows the theme.
    palette.toolTipBase: Theme.surface
    palette.toolTipText: Theme.textPrimary
    palette.window: Theme.background
    palette.windowText: Theme.textPrimary

    RootView {
        id: content
        anchors.fill: parent
        context: window.context
    }
}
