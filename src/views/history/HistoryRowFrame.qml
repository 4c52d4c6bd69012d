import QtQuick
import QtQuick.Controls
import Lexavo

// A row of the history's lists: a card that answers the pointer and opens what it shows.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: row
    hoverEnabled: true
    leftInset: 12
    rightInset: 12
    leftPadding: 28
    rightPadding: 28
    topPadding: Units.smallMargin
    bottomPadding: Units.smallMargin

    background: Rectangle {
        radius: Units.largeRadius
        color: row.hovered ? Theme.background : "transparent"
        border.width: 1
        border.color: row.hovered ? Theme.controlBorder : Theme.border
    }

    FocusRing {}
}
