import QtQuick
import Lexavo
import Lexavo.App

// The workspace view with its sheets and panes, shown for the services the application
// opened for it: the view model, the updater and the signed-in user.
Item {
    id: root
    required property WorkspaceServices services
    /// The deployment's support contacts, for the sidebar.
    property var supportContacts
    /// Starts a session as soon as the workspace opens.
    property bool startsSession: false
    // Not "content": inside a sheet that name is the sheet card's own list of children.
    readonly property alias content: workspaceContent

    Component.onCompleted: {
        if (startsSession)
            workspaceContent.viewModel.startRecording();
    }

    ContentView {
        id: workspaceContent
        objectName: "workspace"
        anchors.fill: parent
        viewModel: root.services.viewModel
        sidebar: Component {
            DesktopSidebar {
                objectName: "sidebar"
                workspace: workspaceContent
                auth: root.services.auth
                supportContacts: root.supportContacts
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
    Binding {
        target: workspaceContent.toolbar
        property: "updateAvailable"
        value: root.services.isUpdateAvailable
    }
    Connections {
        target: workspaceContent.toolbar
        function onUpdateRequested() {
            if (root.services.updates)
                root.services.updates.checkForUpdates();
        }
    }
    UpdateDialog {
        updates: root.services.updates
    }
}
