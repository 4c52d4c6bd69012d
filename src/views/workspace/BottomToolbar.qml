import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Lexavo

// The start control: one accent capsule centred at the bottom of the main area.
Item {
    id: toolbar
    required property TranscriptionViewModel viewModel
    readonly property bool isHovering: button.hovered

    implicitHeight: button.implicitHeight

    AbstractButton {
        Accessible.onPressAction: clicked()
        FocusRing {}
        id: button
        objectName: "startControl"
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: Math.max(98, label.implicitWidth + 32)
        implicitHeight: Math.max(35, label.implicitHeight + 12)
        hoverEnabled: true
        scale: hovered ? 1.03 : 1.0
        Behavior on scale {
            NumberAnimation {
                duration: 160
                easing.type: Easing.InOutQuad
            }
        }
        readonly property string title: toolbar.viewModel.isRecording ? qsTr("Stop") : qsTr("Start")
        Accessible.name: title
        ToolTip.visible: hovered
        ToolTip.text: KeyboardShortcuts.withKeys(title, "startStop")
        ToolTip.delay: 600
        onClicked: toolbar.viewModel.isRecording ? toolbar.viewModel.stopRecording()
                                                 : toolbar.viewModel.startRecording()

        background: Item {
            DropShadow {
                anchors.fill: capsule
                source: capsule
                transparentBorder: true
                horizontalOffset: 0
                verticalOffset: button.hovered ? 5 : 2
                radius: button.hovered ? 12 : 6
                samples: 25
                color: Qt.rgba(0, 0, 0, button.hovered ? 0.22 : 0.1)
                Behavior on radius {
                    NumberAnimation {
                        duration: 160
                        easing.type: Easing.InOutQuad
                    }
                }
            }
            Rectangle {
                id: capsule
                objectName: "startControlBackground"
                anchors.fill: parent
                radius: height / 2
                color: toolbar.viewModel.isRecording ? Theme.danger : Theme.accent
            }
        }
        contentItem: Item {
            Row {
                id: label
                anchors.centerIn: parent
                spacing: Units.smallSpacing
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: toolbar.viewModel.isRecording ? "stop.fill" : "mic.fill"
                    color: Theme.onAccent
                    size: 11
                }
                Label {
                    text: button.title
                    font: Theme.plexFont(12, Font.Bold)
                    color: Theme.onAccent
                }
            }
        }
    }
}
