import QtQuick
import QtQuick.Controls
import Lexavo

// A bordered multi-line plain-text editor; the placeholder shows through while it is empty.
Rectangle {
    id: editor
    property string text
    property string placeholder
    property string accessibleName
    signal edited(string text)

    // The text is the owner's: show it. When the owner kept only the start of what was typed
    // (a length limit), the rest is cut in place so the cursor stays where it was.
    onTextChanged: follow()
    function follow() {
        if (area.text === text)
            return;
        if (area.text.startsWith(text))
            area.remove(text.length, area.length);
        else
            area.text = text;
    }

    radius: Units.largeRadius
    color: Theme.surface
    border.width: 1
    border.color: Theme.border

    Text {
        visible: editor.text.length === 0 && editor.placeholder.length > 0
        x: 16
        y: 14
        width: parent.width - 32
        text: editor.placeholder
        font: Theme.plexFont(13)
        color: Theme.textTertiary
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    ScrollView {
        anchors.fill: parent
        anchors.margins: 1
        TextArea {
            id: area
            objectName: "editorArea"
            leftPadding: Units.smallMargin
            rightPadding: Units.smallMargin
            topPadding: 10
            bottomPadding: 10
            font: Theme.plexFont(13)
            color: Theme.textPrimary
            selectionColor: Theme.accent
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            background: null
            Accessible.name: editor.accessibleName
            Component.onCompleted: editor.follow()
            onTextChanged: {
                if (text === editor.text)
                    return;
                editor.edited(text);
                editor.follow(); // the owner may have kept less than was typed
            }
        }
    }
}
