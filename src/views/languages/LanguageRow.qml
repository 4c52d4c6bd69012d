import QtQuick
import QtQuick.Controls
import Lexavo

// One language of the picker's list: code, name, stored code and the selection mark.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: row
    required property int index
    required property string code
    required property string name
    required property string displayCode
    required property bool isSelected
    required property bool isServedHere
    property bool checkbox: true
    property bool isLast: false

    horizontalPadding: Units.wideMargin
    verticalPadding: Units.smallMargin
    checkable: false
    Accessible.role: checkbox ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.name: name
    Accessible.checkable: true
    Accessible.checked: isSelected

    background: Item {
        Rectangle {
            visible: !row.isLast
            x: 22
            width: parent.width - 22
            height: 1
            anchors.bottom: parent.bottom
            color: Theme.controlBorder
        }
    }
    contentItem: Row {
        spacing: Units.wideSpacing
        Text {
            width: 26
            anchors.verticalCenter: parent.verticalCenter
            text: row.displayCode
            font.family: Theme.plexFont(11, Font.Bold).family
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 0.4
            color: Theme.textSecondary
        }
        Row {
            width: row.availableWidth - 26 - 18 - stored.width - 3 * 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: Units.spacing
            Text {
                width: Math.min(implicitWidth,
                                parent.width - (servedTag.visible ? servedTag.width + 8 : 0))
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                font: Theme.plexFont(14)
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            // The running engine serves this language without leaving the computer.
            Rectangle {
                id: servedTag
                objectName: "servedHereTag"
                visible: row.isServedHere
                anchors.verticalCenter: parent.verticalCenter
                width: servedText.implicitWidth + 12
                height: servedText.implicitHeight + 4
                radius: height / 2
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
                Text {
                    id: servedText
                    anchors.centerIn: parent
                    text: qsTr("on this computer")
                    font: Theme.plexFont(10, Font.DemiBold)
                    color: Theme.accent
                }
            }
        }
        Text {
            id: stored
            anchors.verticalCenter: parent.verticalCenter
            text: row.code
            font: Theme.plexFont(11)
            color: Theme.textTertiary
        }
        Item {
            objectName: "selectionIndicator"
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            Rectangle {
                visible: row.checkbox
                anchors.fill: parent
                radius: 4
                color: row.isSelected ? Theme.accent : "transparent"
                border.width: 1.2
                border.color: row.isSelected ? Theme.accent : Theme.border
                Icon {
                    anchors.centerIn: parent
                    visible: row.isSelected
                    name: "checkmark"
                    color: Theme.onAccent
                    size: 9
                }
            }
            Rectangle {
                visible: !row.checkbox
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 1.5
                border.color: row.isSelected ? Theme.accent : Theme.border
                Rectangle {
                    visible: row.isSelected
                    anchors.centerIn: parent
                    width: 9
                    height: 9
                    radius: 4.5
                    color: Theme.accent
                }
            }
        }
    }

    FocusRing {}
}
