pragma ComponentBehavior: Bound
import QtQuick
import Lexavo

// The list behind the model, context and text-size choosers. A row sets its value, then the
// popover asks to close, also when the row was already the chosen one.
Column {
    id: popover
    required property ChoiceList choices
    property string title: choices ? choices.title : ""
    signal dismissed

    width: 260
    Accessible.role: Accessible.List
    Accessible.name: title

    SectionLabel {
        leftPadding: 18
        rightPadding: 18
        topPadding: Units.largeMargin
        bottomPadding: Units.smallMargin
        text: popover.title
    }
    Divider {
        width: parent.width
    }
    Column {
        width: parent.width
        topPadding: 8
        bottomPadding: 8
        Repeater {
            model: popover.choices ? popover.choices.rows : []
            BadgeRow {
                required property var modelData
                objectName: "choice_" + modelData.id
                width: parent.width
                text: modelData.title
                symbol: modelData.icon
                tint: modelData.isSelected ? Theme.accent : Theme.textSecondary
                trailingSymbol: modelData.isSelected ? "checkmark" : ""
                trailingColor: Theme.accent
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: modelData.isSelected
                onClicked: {
                    popover.choices.choose(modelData.id)
                    popover.dismissed()
                }
            }
        }
    }
}
