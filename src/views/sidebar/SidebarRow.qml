import QtQuick
import QtQuick.Controls
import Lexavo

// A sidebar entry: symbol and title, filled with the accent while highlighted.
AbstractButton {
    // Qt's buttons do nothing when assistive technology presses or toggles them: say what
    // those actions do. The other buttons of the views do the same.
    Accessible.onPressAction: clicked()
    Accessible.onToggleAction: clicked()
    id: row
    property string symbol
    property bool isHighlighted: false
    /// A switch rather than a command: assistive technology is told it is on while it is
    /// highlighted.
    property bool toggles: false
    /// Its keyboard shortcut, shown in the tooltip.
    property string shortcut
    readonly property color tint: isHighlighted ? Theme.onAccent : Theme.textSecondary

    horizontalPadding: 18
    verticalPadding: 10
    Accessible.name: text
    Accessible.role: Accessible.Button
    checkable: toggles
    // Re-applied whenever the switched state changes, whoever changed it (a click flips
    // `checked` by itself first).
    Binding on checked {
        when: row.toggles
        value: row.isHighlighted
    }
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
