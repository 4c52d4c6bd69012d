import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// A popover entry: a tinted badge with its symbol, the title, and an optional trailing mark.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: row
    property string symbol
    property color tint: Theme.textSecondary
    property string trailingSymbol
    property color trailingColor: Theme.textSecondary
    property real trailingSize: 12

    horizontalPadding: 18
    verticalPadding: 10
    Accessible.name: text
    // The whole title, where it is cut short.
    ToolTip.visible: row.hovered && label.truncated
    ToolTip.text: label.truncated ? row.text : ""
    ToolTip.delay: 600
    background: Rectangle {
        color: row.hovered ? Qt.rgba(Theme.textTertiary.r, Theme.textTertiary.g, Theme.textTertiary.b, 0.08)
                           : "transparent"
    }
    hoverEnabled: true
    contentItem: RowLayout {
        spacing: Units.largeSpacing
        Rectangle {
            width: 32
            height: 32
            radius: Units.radius
            color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.14)
            Icon {
                anchors.centerIn: parent
                name: row.symbol
                color: row.tint
                size: 13
            }
        }
        Text {
            id: label
            Layout.fillWidth: true
            text: row.text
            font: Theme.plexFont(14, Font.DemiBold)
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
        Icon {
            visible: row.trailingSymbol.length > 0
            name: row.trailingSymbol
            color: row.trailingColor
            size: row.trailingSize
        }
    }

    FocusRing {}
}
