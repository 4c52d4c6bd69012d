import QtQuick
import Lexavo
import Lexavo.App

// The workspace with what it owns besides its view: the updater, and the signed-in user
// handed to the view model whenever it changes.
Item {
    id: root
    required property AuthService auth
    /// Starts a session as soon as the workspace opens.
    property bool startsSession: false
    readonly property alias content: content
    readonly property alias session: session

    Component.onCompleted: {
        if (startsSession)
            content.viewModel.startRecording();
    }

    ContentView {
        id: content
        objectName: "workspace"
        anchors.fill: parent
        sidebar: Component {
            DesktopSidebar {
                workspace: content
                auth: root.auth
            }
        }
        transcriptionLanguagePicker: Component {
            LanguagePickerView {
                workspace: content
            }
        }
        translationLanguagePicker: Component {
            LanguagePickerView {
                workspace: content
                mode: LanguagePicker.Translation
            }
        }
        contextSheet: Component {
            ContextSheetView {
                workspace: content
            }
        }
        notesContent: Component {
            NotepadPanel {
                workspace: content
            }
        }
        dictionaryContent: Component {
            DictionaryPanel {
                workspace: content
            }
        }
    }
    Binding {
        target: content.toolbar
        property: "modelPopoverContent"
        value: modelChoices
    }
    Binding {
        target: content.toolbar
        property: "contextPopoverContent"
        value: contextChoices
    }
    Component {
        id: modelChoices
        SidebarChoicePopover {
            choices: ChoiceList {
                kind: ChoiceList.Model
                settings: content.viewModel.settings
            }
            onDismissed: content.toolbar.showToolbarModelPopover = false
        }
    }
    Component {
        id: contextChoices
        SidebarChoicePopover {
            choices: ChoiceList {
                kind: ChoiceList.Context
                settings: content.viewModel.settings
            }
            onDismissed: content.toolbar.showToolbarContextPopover = false
        }
    }
    WorkspaceSession {
        id: session
        auth: root.auth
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
