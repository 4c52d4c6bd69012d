import QtQuick
import QtQuick.Controls
import Lexavo

// A popover to the right of its row, its arrow pointing back at the row. It follows its
// `open` flag; a click outside asks for the flag to be cleared, and Escape reaches the
// workspace, which closes what is on top.
Popup {
    id: popup
    property bool open
    property Component content
    /// Where the arrow points, from the popover's top: its row's middle when it is not centred
    /// on the row.
    property real arrowY: height / 2
    signal dismissed

    x: parent ? parent.width + 10 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 0
    // Kept inside the window: a row near its bottom edge (Support, in a short window) would
    // otherwise open its popover below the edge, where no one sees or reaches its entries.
    margins: Units.smallMargin
    focus: true
    visible: open
    closePolicy: Popup.CloseOnPressOutsideParent
    onClosed: if (open) dismissed()

    background: Item {
        Rectangle {
            // The arrow: a square turned on its corner, half hidden behind the card.
            width: 12
            height: 12
            rotation: 45
            x: -6
            y: popup.arrowY - height / 2
            color: Theme.surface
            border.width: 1
            border.color: Theme.controlBorder
        }
        Rectangle {
            anchors.fill: parent
            radius: Units.largeRadius
            color: Theme.surface
            border.width: 1
            border.color: Theme.controlBorder
        }
        Rectangle {
            // Covers the arrow's inner half and the card's border where they meet.
            width: 7
            height: 16
            x: 1
            y: popup.arrowY - height / 2
            color: Theme.surface
        }
    }
    contentItem: Loader {
        sourceComponent: popup.content
    }
}
