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
    // Not "content": inside a sheet that name is the sheet card's own list of children.
    readonly property alias content: workspaceContent
    readonly property alias session: session

    Component.onCompleted: {
        if (startsSession)
            workspaceContent.viewModel.startRecording();
    }

    ContentView {
        id: workspaceContent
        objectName: "workspace"
        anchors.fill: parent
        sidebar: Component {
            DesktopSidebar {
                objectName: "sidebar"
                workspace: workspaceContent
                auth: root.auth
            }
        }
        transcriptionLanguagePicker: Component {
            LanguagePickerView {
                objectName: "transcriptionPicker"
                workspace: workspaceContent
            }
        }
        translationLanguagePicker: Component {
            LanguagePickerView {
                objectName: "translationPicker"
                workspace: workspaceContent
                mode: LanguagePicker.Translation
            }
        }
        contextSheet: Component {
            ContextSheetView {
                objectName: "contextSheet"
                workspace: workspaceContent
            }
        }
        notesContent: Component {
            NotepadPanel {
                objectName: "notepad"
                workspace: workspaceContent
            }
        }
        dictionaryContent: Component {
            DictionaryPanel {
                objectName: "dictionary"
                workspace: workspaceContent
            }
        }
    }
    Binding {
        target: workspaceContent.toolbar
        property: "modelPopoverContent"
        value: modelChoices
    }
    Binding {
        target: workspaceContent.toolbar
        property: "contextPopoverContent"
        value: contextChoices
    }
    Component {
        id: modelChoices
        SidebarChoicePopover {
            choices: ChoiceList {
                kind: ChoiceList.Model
                settings: workspaceContent.viewModel.settings
            }
            onDismissed: workspaceContent.toolbar.showToolbarModelPopover = false
        }
    }
    Component {
        id: contextChoices
        SidebarChoicePopover {
            choices: ChoiceList {
                kind: ChoiceList.Context
                settings: workspaceContent.viewModel.settings
            }
            onDismissed: workspaceContent.toolbar.showToolbarContextPopover = false
        }
    }
    WorkspaceSession {
        id: session
        auth: root.auth
        viewModel: workspaceContent.viewModel
    }
    Binding {
        target: workspaceContent.toolbar
        property: "updateAvailable"
        value: session.isUpdateAvailable
    }
    Connections {
        target: workspaceContent.toolbar
        function onUpdateRequested() {
            if (session.updates)
                session.updates.checkForUpdates();
        }
    }
    UpdateDialog {
        updates: session.updates
    }
}
