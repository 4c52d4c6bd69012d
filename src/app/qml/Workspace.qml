import QtQuick
import Lexavo
import Lexavo.App

// The workspace view with its sheets and panes, shown for the services the application
// opened for it: the view model, the updater and the signed-in user.
Item {
    id: root
    required property WorkspaceServices services
    /// The ways to reach support, for the sidebar.
    required property SupportPopover support
    /// Starts a session as soon as the workspace opens.
    property bool startsSession: false
    // Not "content": inside a sheet that name is the sheet card's own list of children.
    readonly property alias content: workspaceContent
    property bool showShortcuts: false
    property bool showSpeechSheet: false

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
                viewModel: workspaceContent.viewModel
                historyShown: workspaceContent.showHistory
                onContextSheetRequested: workspaceContent.showContextSheet = true
                onSpeechSheetRequested: root.showSpeechSheet = true
                onHistoryToggled: workspaceContent.showHistory = !workspaceContent.showHistory
                auth: root.services.auth
                support: root.support
            }
        }
        transcriptionLanguagePicker: Component {
            LanguagePickerView {
                objectName: "transcriptionPicker"
                settings: workspaceContent.viewModel.settings
                servedHere: workspaceContent.viewModel.transcriptionServedHere
                shown: workspaceContent.showLanguagePicker
                onClosed: workspaceContent.showLanguagePicker = false
            }
        }
        translationLanguagePicker: Component {
            LanguagePickerView {
                objectName: "translationPicker"
                mode: LanguagePicker.Translation
                settings: workspaceContent.viewModel.settings
                servedHere: workspaceContent.viewModel.translationServedHere
                shown: workspaceContent.showTranslationLanguagePicker
                onClosed: workspaceContent.showTranslationLanguagePicker = false
            }
        }
        contextSheet: Component {
            ContextSheetView {
                objectName: "contextSheet"
                settings: workspaceContent.viewModel.settings
                recognisesHere: workspaceContent.viewModel.recognisesHere
                sessionRunning: workspaceContent.viewModel.isRecording
                shown: workspaceContent.showContextSheet
                onClosed: workspaceContent.showContextSheet = false
            }
        }
        notesContent: Component {
            NotepadPanel {
                objectName: "notepad"
                settings: workspaceContent.viewModel.settings
            }
        }
        dictionaryContent: Component {
            DictionaryPanel {
                objectName: "dictionary"
                viewModel: workspaceContent.viewModel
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

    // The keyboard: one table of shortcuts (KeyboardShortcuts) bound here, shown in the
    // controls' tooltips and in the shortcuts sheet.
    WorkspaceShortcut {
        action: "startStop"
        onActivated: workspaceContent.viewModel.isRecording ? workspaceContent.viewModel.stopRecording()
                                                            : workspaceContent.viewModel.startRecording()
    }
    WorkspaceShortcut {
        action: "sidebar"
        onActivated: workspaceContent.layout.sidebarVisible = !workspaceContent.layout.sidebarVisible
    }
    WorkspaceShortcut {
        action: "notes"
        onActivated: workspaceContent.viewModel.settings.showNotepad = !workspaceContent.viewModel.settings.showNotepad
    }
    WorkspaceShortcut {
        action: "dictionary"
        onActivated: workspaceContent.viewModel.showDictionarySheet = !workspaceContent.viewModel.showDictionarySheet
    }
    WorkspaceShortcut {
        action: "overlay"
        onActivated: workspaceContent.overlay.open = !workspaceContent.overlay.open
    }
    WorkspaceShortcut {
        action: "theme"
        onActivated: workspaceContent.viewModel.settings.toggleColorScheme(Theme.systemDark)
    }
    WorkspaceShortcut {
        action: "textLarger"
        onActivated: workspaceContent.viewModel.settings.stepTextSize(1)
    }
    WorkspaceShortcut {
        action: "textSmaller"
        onActivated: workspaceContent.viewModel.settings.stepTextSize(-1)
    }
    WorkspaceShortcut {
        action: "historySearch"
        enabled: workspaceContent.viewModel.history !== null
        onActivated: {
            workspaceContent.showHistory = true;
            workspaceContent.historySearchRequests += 1;
        }
    }
    WorkspaceShortcut {
        action: "shortcuts"
        onActivated: root.showShortcuts = !root.showShortcuts
    }
    Connections {
        target: workspaceContent.viewModel
        function onKeySheetRequested() {
            root.showSpeechSheet = true;
        }
    }
    Loader {
        objectName: "speechSheetSlot"
        anchors.fill: parent
        active: root.showSpeechSheet && workspaceContent.viewModel.speechService !== null
        sourceComponent: SpeechServiceSheet {
            objectName: "speechSheet"
            speech: workspaceContent.viewModel.speechService
            shown: root.showSpeechSheet
            onClosed: root.showSpeechSheet = false
        }
    }
    Loader {
        objectName: "shortcutsSheetSlot"
        anchors.fill: parent
        active: root.showShortcuts
        sourceComponent: ShortcutsSheet {
            objectName: "shortcutsSheet"
            onClosed: root.showShortcuts = false
        }
    }

    component WorkspaceShortcut: Shortcut {
        property string action
        sequences: KeyboardShortcuts.sequences(action)
        context: Qt.WindowShortcut
    }
}
