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
    /// The interface language's chooser, for the sidebar.
    property InterfaceLanguage interfaceLanguage: null
    /// Starts a session as soon as the workspace opens.
    property bool startsSession: false
    // Not "content": inside a sheet that name is the sheet card's own list of children.
    readonly property alias content: workspaceContent
    readonly property OpenSurfaces surfaces: services.viewModel.surfaces

    Component.onCompleted: {
        if (startsSession)
            workspaceContent.viewModel.startRecording();
    }

    ContentView {
        id: workspaceContent
        objectName: "workspace"
        anchors.fill: parent
        viewModel: root.services.viewModel
        updateAvailable: root.services.isUpdateAvailable
        onUpdateRequested: {
            if (root.services.updates)
                root.services.updates.checkForUpdates();
        }
        sidebar: Component {
            DesktopSidebar {
                objectName: "sidebar"
                viewModel: workspaceContent.viewModel
                auth: root.services.auth
                support: root.support
                interfaceLanguage: root.interfaceLanguage
            }
        }
        transcriptionLanguagePicker: Component {
            LanguagePickerView {
                objectName: "transcriptionPicker"
                settings: workspaceContent.viewModel.settings
                servedHere: workspaceContent.viewModel.transcriptionServedHere
                shown: root.surfaces.transcriptionPickerOpen
                onClosed: root.surfaces.closeSheet(OpenSurfaces.TranscriptionPicker)
            }
        }
        translationLanguagePicker: Component {
            LanguagePickerView {
                objectName: "translationPicker"
                mode: LanguagePicker.Translation
                settings: workspaceContent.viewModel.settings
                servedHere: workspaceContent.viewModel.translationServedHere
                shown: root.surfaces.translationPickerOpen
                onClosed: root.surfaces.closeSheet(OpenSurfaces.TranslationPicker)
            }
        }
        contextSheet: Component {
            ContextSheetView {
                objectName: "contextSheet"
                settings: workspaceContent.viewModel.settings
                recognisesHere: workspaceContent.viewModel.recognisesHere
                sessionRunning: workspaceContent.viewModel.isRecording
                shown: root.surfaces.contextSheetOpen
                onClosed: root.surfaces.closeSheet(OpenSurfaces.Context)
            }
        }
        notesContent: Component {
            NotepadPanel {
                objectName: "notepad"
                settings: workspaceContent.viewModel.settings
                onCloseRequested: root.surfaces.closePane(OpenSurfaces.Notes)
            }
        }
        dictionaryContent: Component {
            DictionaryPanel {
                objectName: "dictionary"
                viewModel: workspaceContent.viewModel
            }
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
        onActivated: root.surfaces.togglePane(OpenSurfaces.Sidebar)
    }
    WorkspaceShortcut {
        action: "notes"
        onActivated: root.surfaces.togglePane(OpenSurfaces.Notes)
    }
    WorkspaceShortcut {
        action: "dictionary"
        onActivated: root.surfaces.togglePane(OpenSurfaces.Dictionary)
    }
    WorkspaceShortcut {
        action: "overlay"
        onActivated: root.surfaces.togglePane(OpenSurfaces.Overlay)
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
        onActivated: root.surfaces.searchHistory()
    }
    WorkspaceShortcut {
        action: "shortcuts"
        onActivated: root.surfaces.toggleSheet(OpenSurfaces.Shortcuts)
    }
    // Escape closes what is on top, a popover or a sheet, wherever the keyboard is; with
    // neither open it is left to the focused field.
    Shortcut {
        sequence: "Esc"
        context: Qt.WindowShortcut
        enabled: root.surfaces.escapeCloses
        onActivated: root.surfaces.closeTop()
    }
    Loader {
        objectName: "speechSheetSlot"
        anchors.fill: parent
        active: root.surfaces.speechSheetOpen && workspaceContent.viewModel.speechService !== null
        sourceComponent: SpeechServiceSheet {
            objectName: "speechSheet"
            speech: workspaceContent.viewModel.speechService
            shown: root.surfaces.speechSheetOpen
            onClosed: root.surfaces.closeSheet(OpenSurfaces.SpeechService)
        }
    }
    Loader {
        objectName: "shortcutsSheetSlot"
        anchors.fill: parent
        active: root.surfaces.shortcutsSheetOpen
        sourceComponent: ShortcutsSheet {
            objectName: "shortcutsSheet"
            onClosed: root.surfaces.closeSheet(OpenSurfaces.Shortcuts)
        }
    }

    component WorkspaceShortcut: Shortcut {
        property string action
        sequences: KeyboardShortcuts.sequences(action)
        context: Qt.WindowShortcut
    }
}
