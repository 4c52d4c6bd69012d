import QtQuick
import Lexavo

// One segment as selectable paragraphs, justified when the column is wide enough; its height
// follows the laid-out text.
TextEdit { // qmllint disable alias
    id: edit
    property alias speaker: formatter.speaker
    property alias finalText: formatter.finalText
    property alias tempText: formatter.tempText
    property alias fontSize: formatter.fontSize
    readonly property alias formatter: formatter

    readOnly: true
    selectByMouse: true
    persistentSelection: true
    wrapMode: TextEdit.Wrap
    horizontalAlignment: formatter.justified ? TextEdit.AlignJustify : TextEdit.AlignLeft
    padding: 0
    font: Theme.plexFont(formatter.fontSize)
    color: Theme.textPrimary
    selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.3)
    selectedTextColor: Theme.textPrimary
    Accessible.role: Accessible.StaticText
    Accessible.name: formatter.plainText

    Component.onCompleted: formatter.refresh()

    SegmentTextFormatter {
        id: formatter
        textDocument: edit.textDocument
        primaryColor: Theme.textPrimary
        secondaryColor: Theme.textSecondary
        groundColor: Theme.surface
        lineWidth: edit.width
    }
}
