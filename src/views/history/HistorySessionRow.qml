import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// One kept session in the list: its name or date, how long it ran, its languages and its
// first words.
HistoryRowFrame {
    id: row
    required property var sessionId
    required property string title
    required property string dateText
    required property string detailText
    required property string firstWords
    required property bool isLive

    objectName: "historySessionRow"
    Accessible.name: title + ", " + dateText

    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: Units.spacing
            Label {
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText // titles are typed by the user
                elide: Text.ElideRight
                font: Theme.plexFont(14, Font.DemiBold)
                color: Theme.textPrimary
            }
            Label {
                objectName: "liveBadge"
                visible: row.isLive
                text: qsTr("LIVE")
                font: Theme.plexFont(10, Font.Bold)
                color: Theme.onAccent
                leftPadding: 6
                rightPadding: 6
                topPadding: 2
                bottomPadding: 2
                background: Rectangle {
                    radius: 5
                    color: Theme.accent
                }
            }
        }
        Label {
            Layout.fillWidth: true
            text: row.detailText
            font: Theme.plexFont(12)
            color: Theme.textTertiary
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            visible: text.length > 0
            text: row.firstWords
            textFormat: Text.PlainText // what was said, never markup
            font: Theme.plexFont(13)
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
