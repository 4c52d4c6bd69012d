import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// A line a search found: the session and moment it comes from, then the line with the
// found words marked.
HistoryRowFrame {
    id: row
    required property int index
    required property string sessionTitle
    required property string detailText
    required property string line
    required property var highlights

    objectName: "historyResultRow"
    topPadding: 10
    bottomPadding: 10
    Accessible.name: sessionTitle + ": " + line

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
