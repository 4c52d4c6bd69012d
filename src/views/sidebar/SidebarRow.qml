import QtQuick
import QtQuick.Controls
import Lexavo

// A sidebar entry: symbol and title, filled with the accent while highlighted.
AbstractButton {
    id: row
    property string symbol
    property bool isHighlighted: false
    /// Its keyboard shortcut, shown in the tooltip.
    property string shortcut
    readonly property color tint: isHighlighted ? "white" : Theme.textSecondary

    horizontalPadding: 18
    verticalPadding: 10
    Accessible.name: text
    Accessible.role: Accessible.Button
    hoverEnabled: true

    // Beside the row, not above it: above, it would cover the row the pointer may go to next.
    ToolTip {
        objectName: "sidebarRowTip"
        parent: row
        visible: row.hovered && row.shortcut.length > 0
        text: KeyboardShortcuts.withKeys(row.text, row.shortcut)
        delay: 600
        x: row.width + 6
        y: (row.height - implicitHeight) / 2
    }

    background: Rectangle {
        radius: 9
        color: row.isHighlighted ? Theme.accent : "transparent"
    }
    contentItem: Row {
        spacing: Units.largeSpacing
        Item {
            width: 18
            height: label.height
            Icon {
                anchors.centerIn: parent
                name: row.symbol
                color: row.tint
                size: 14
            }
        }
        Text {
            id: label
            text: row.text
            font: Theme.plexFont(14, Font.Medium)
            color: row.tint
        }
    }

    FocusRing {}
}
