import QtQuick
import QtQuick.Controls
import Lexavo

// The search box of the history: a magnifying glass and the words to find.
TextField {
    id: field
    implicitHeight: 32
    leftPadding: 32
    rightPadding: 10
    placeholderText: qsTr("Search all sessions")
    placeholderTextColor: Theme.textTertiary
    font: Theme.plexFont(13)
    color: Theme.textPrimary
    selectionColor: Theme.accent
    selectByMouse: true
    Accessible.name: qsTr("Search all sessions")
    Keys.onEscapePressed: event => {
        if (text.length > 0) {
            clear();
            textEdited();
        } else {
            event.accepted = false;
        }
    }

    background: Rectangle {
        radius: 9
        color: Theme.background
        border.width: 1
        border.color: field.activeFocus ? Theme.accent : Theme.controlBorder
        Icon {
            x: 11
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            size: 12
            color: Theme.textTertiary
        }
    }
}
