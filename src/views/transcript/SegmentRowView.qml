import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// One segment: an optional "resumed" divider, then the speaker bar beside the paragraph.
Column {
    id: row
    required property string segmentId
    required property int speaker
    required property string finalText
    required property string tempText
    required property bool hadLongPauseBefore
    property bool isActive: false
    property real fontSize: 16

    objectName: "segmentRow"
    spacing: 0

    Item {
        objectName: "resumedDivider"
        visible: row.hadLongPauseBefore
        width: row.width
        height: visible ? resumed.implicitHeight + 16 : 0
        RowLayout {
            x: 24
            y: 6
            width: parent.width - 48
            spacing: Units.spacing
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.border
            }
            Label {
                id: resumed
                text: qsTr("resumed")
                font: Theme.plexFont(10, Font.Medium)
                color: Theme.textTertiary
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.border
            }
        }
    }

    Item {
        width: row.width
        height: paragraph.height + 16
        Rectangle {
            objectName: "speakerBar"
            x: 16
            y: 8 + 2
            width: 3
            height: Math.max(0, paragraph.height - 4)
            radius: 1.5
            color: Theme.legible(Theme.speakerColor(row.speaker), Theme.surface, 3)
            opacity: row.isActive ? 1.0 : 0.85
        }
        JustifiedText {
            id: paragraph
            objectName: "paragraph"
            x: 16 + 3 + 8
            y: 8
            width: parent.width - x - 16
            speaker: row.speaker // qmllint disable type
            finalText: row.finalText
            tempText: row.tempText
            fontSize: row.fontSize
        }
    }
}
