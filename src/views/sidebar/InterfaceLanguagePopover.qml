pragma ComponentBehavior: Bound
import QtQuick
import Lexavo

// The interface languages, each in its own name. A choice is stored for the next start and the
// popover stays open to say so.
Column {
    id: popover
    required property InterfaceLanguage language
    readonly property string title: language ? language.title : ""

    width: 300
    Accessible.role: Accessible.List
    Accessible.name: title

    SectionLabel {
        width: parent.width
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
            model: popover.language ? popover.language.rows : []
            BadgeRow {
                required property var modelData
                objectName: "language_" + (modelData.id.length > 0 ? modelData.id : "system")
                width: parent.width
                text: modelData.title
                symbol: modelData.icon
                tint: modelData.isSelected ? Theme.accent : Theme.textSecondary
                trailingSymbol: modelData.isSelected ? "checkmark" : ""
                trailingColor: Theme.accent
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: modelData.isSelected
                onClicked: popover.language.choose(modelData.id)
            }
        }
    }
    Text {
        objectName: "languageNote"
        visible: text.length > 0
        width: parent.width
        leftPadding: 18
        rightPadding: 18
        bottomPadding: Units.largeMargin
        text: popover.language ? popover.language.note : ""
        wrapMode: Text.Wrap
        font: Theme.plexFont(12)
        color: Theme.textSecondary
    }
}
