pragma ComponentBehavior: Bound
import QtQuick
import Lexavo

// The ways to reach support this installation offers. Every entry closes the popover after
// its action.
Column {
    id: content
    /// The deployment's contacts and what choosing each does.
    required property SupportPopover support
    signal dismissed

    objectName: "supportContent"
    width: 290
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Support")

    Connections {
        target: content.support
        function onDismissed() { content.dismissed() }
    }

    SectionLabel {
        leftPadding: 18
        rightPadding: 18
        topPadding: Units.largeMargin
        bottomPadding: Units.smallMargin
        text: qsTr("SUPPORT")
    }
    Divider {
        width: parent.width
    }
    Column {
        width: parent.width
        topPadding: 8
        bottomPadding: 8
        Repeater {
            model: content.support.entries
            SupportEntry {}
        }
    }

    component SupportEntry: BadgeRow {
        required property var modelData
        objectName: "supportEntry" + modelData.action
        width: parent.width
        text: modelData.title
        symbol: modelData.symbol
        tint: modelData.tint ? Theme.hex(modelData.tint) : Theme[modelData.tintRole]
        trailingSymbol: modelData.isCopy ? "doc.on.doc" : ""
        Accessible.name: modelData.isCopy ? qsTr("Copy %1").arg(modelData.title) : modelData.title
        onClicked: content.support.activate(modelData.action)
    }
}
