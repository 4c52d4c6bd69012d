// The workspace with every slot filled by the sidebar, the sheets and the panes, as the
// application window fills them.
import QtQuick
import Lexavo
Window {
    width: 1280; height: 800; visible: true
    color: Theme.background
    ContentView {
        id: ws
        objectName: "workspace"
        anchors.fill: parent
        sidebar: Component { DesktopSidebar { objectName: "sidebar"; workspace: ws } }
        transcriptionLanguagePicker: Component {
            LanguagePickerView { objectName: "transcriptionPicker"; workspace: ws }
        }
        translationLanguagePicker: Component {
            LanguagePickerView {
                objectName: "translationPicker"; workspace: ws; mode: LanguagePicker.Translation
            }
        }
        contextSheet: Component { ContextSheetView { objectName: "contextSheet"; workspace: ws } }
        notesContent: Component { NotepadPanel { objectName: "notepad"; workspace: ws } }
        dictionaryContent: Component { DictionaryPanel { objectName: "dictionary"; workspace: ws } }
    }
}
