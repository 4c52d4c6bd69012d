import QtQuick
import QtQuick.Controls
import Lexavo

// The window toolbar's red stop capsule, shown while a session runs.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: control
    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    hoverEnabled: true
    Accessible.name: qsTr("Stop recording")
    ToolTip.visible: hovered
    ToolTip.text: KeyboardShortcuts.withKeys(qsTr("Stop recording"), "startStop")
    ToolTip.delay: 600

    background: Rectangle {
        objectName: "stopControlBackground"
        radius: height / 2
        color: Theme.danger
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Units.smallSpacing
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "stop.fill"
                color: "white"
                size: 11
            }
            Label {
                text: qsTr("Stop")
                font: Theme.plexFont(12, Font.Bold)
                color: "white"
            }
        }
    }

    FocusRing {}
}
