import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// A line a search found: the session and moment it comes from, then the line with the
// found words marked.
AbstractButton {
    id: row
    required property int index
    required property string sessionTitle
    required property string detailText
    required property string line
    required property var highlights

    objectName: "historyResultRow"
    hoverEnabled: true
    leftInset: 12
    rightInset: 12
    leftPadding: 28
    rightPadding: 28
    topPadding: 10
    bottomPadding: 10
    Accessible.name: sessionTitle + ": " + line

    background: Rectangle {
        radius: 12
        color: row.hovered ? Theme.background : "transparent"
        border.width: 1
        border.color: row.hovered ? Theme.controlBorder : Theme.border
    }
    contentItem: ColumnLayout {
        spacing: 4
        Label {
            Layout.fillWidth: true
            text: row.sessionTitle + "  ·  " + row.detailText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.plexFont(12, Font.DemiBold)
            color: Theme.textTertiary
        }
        TextEdit {
            id: lineEdit
            objectName: "resultLine"
            Layout.fillWidth: true
            // Shown, never edited or selected: a press goes to the row.
            enabled: false
            readOnly: true
            wrapMode: TextEdit.Wrap
            font: Theme.plexFont(14)
            color: Theme.textPrimary
            readonly property alias formatter: formatter
            HighlightTextFormatter {
                id: formatter
                textDocument: lineEdit.textDocument
                text: row.line
                highlights: row.highlights
                color: Theme.textPrimary
                markColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
            }
        }
    }
}
