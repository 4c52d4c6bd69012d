import QtQuick
import Lexavo
import Lexavo.App

// The workspace with what it owns besides its view: the updater, and the signed-in user
// handed to the view model whenever it changes.
Item {
    id: workspace
    required property AuthService auth
    readonly property alias content: content
    readonly property alias session: session

    ContentView {
        id: content
        objectName: "workspace"
        anchors.fill: parent
    }
    WorkspaceSession {
        id: session
        auth: workspace.auth
        viewModel: content.viewModel
    }
    Binding {
        target: content.toolbar
        property: "updateAvailable"
        value: session.isUpdateAvailable
    }
    Connections {
        target: content.toolbar
        function onUpdateRequested() {
            if (session.updates)
                session.updates.checkForUpdates();
        }
    }
    UpdateDialog {
        updates: session.updates
    }
}
