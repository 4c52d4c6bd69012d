// The notes pane's editor alone: the editor and the document keeping it in step with the
// stored notes, set up as NotepadPanel sets them up.
import QtQuick
import QtQuick.Controls
import Lexavo
Window {
    width: 420; height: 300; visible: true
    TextArea {
        id: editor
        objectName: "editor"
        anchors.fill: parent
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        readOnly: !notes.loaded
        NotesDocument { id: notes; objectName: "notes"; editor: editor; ready: editor.width >= 100 }
    }
}
