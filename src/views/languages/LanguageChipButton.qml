import QtQuick
import QtQuick.Controls
import Lexavo

// A chosen transcription language: tapping makes it the primary, its cross removes it.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: chip
    property string code
    property string label
    property bool isPrimary: false
    readonly property color tint: isPrimary ? Theme.accent : Theme.hex("#22C55E")
    signal removeClicked

    horizontalPadding: Units.smallMargin
    verticalPadding: 8
    hoverEnabled: true
    Accessible.name: qsTr("%1, %2").arg(label).arg(isPrimary ? qsTr("primary") : qsTr("hint"))
    Accessible.description: qsTr("Make primary")

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, 0.12)
        border.width: 1
        border.color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, 0.3)
    }
    contentItem: Row {
        spacing: Units.smallSpacing
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.label
            font: Theme.plexFont(12, Font.DemiBold)
            color: chip.isPrimary ? Theme.hex("#B23A12") : Theme.hex("#15803D")
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.isPrimary ? qsTr("PRIMARY") : qsTr("HINT")
            leftPadding: 5
            rightPadding: 5
            topPadding: 2
            bottomPadding: 2
            font.family: Theme.plexFont(9, Font.Bold).family
            font.pixelSize: 9
            font.weight: Font.Bold
            font.letterSpacing: 0.6
            color: chip.tint
            background: Rectangle {
                radius: height / 2
                color: Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, 0.18)
            }
        }
        AbstractButton {
            Accessible.onPressAction: clicked()
            FocusRing {}
            objectName: "chipRemoveButton"
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 16
            implicitHeight: 16
            Accessible.name: qsTr("Remove %1").arg(chip.label)
            onClicked: chip.removeClicked()
            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    name: "xmark"
                    color: chip.tint
                    size: 9
                }
            }
            background: Item {}
        }
    }

    FocusRing {}
}
