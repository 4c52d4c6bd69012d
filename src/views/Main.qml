import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

ApplicationWindow {
    id: window
    width: 1120
    height: 720
    visible: true
    title: qsTr("Lexavo")

    TranscriptionViewModel {
        id: session
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.margins: 8
            Button {
                objectName: "recordButton"
                text: session.isRecording ? qsTr("Stop") : qsTr("Start")
                Accessible.name: text
                onClicked: session.isRecording ? session.stopRecording() : session.startRecording()
            }
            Label {
                text: session.elapsedText
            }
            Label {
                Layout.fillWidth: true
                visible: session.hasNotification
                text: session.notificationMessage
                elide: Text.ElideRight
            }
            Button {
                text: qsTr("Clear")
                Accessible.name: text
                onClicked: session.clearTranscript()
            }
        }
    }

    component SegmentPane: ListView {
        required property string title
        clip: true
        spacing: 10
        delegate: Component {
            Column {
                id: row
                required property int speaker
                required property string finalText
                required property string tempText
                width: ListView.view.width
                Label {
                    text: qsTr("Speaker %1").arg(row.speaker)
                    font.bold: true
                }
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: (row.finalText + row.tempText).trim()
                }
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        SegmentPane {
            objectName: "transcriptionPane"
            title: qsTr("Transcription")
            model: session.transcriptionModel
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        SegmentPane {
            objectName: "translationPane"
            title: qsTr("Translation")
            model: session.translationModel
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
