import QtQuick
import QtQuick.Layouts
import Lexavo

// The header row of a floating pane: symbol, title, then its clear and close buttons.
RowLayout {
    id: header
    property string symbol
    property string title
    property string clearTip
    signal clearClicked
    signal closeClicked

    spacing: Units.spacing
    Icon {
        name: header.symbol
        color: Theme.accent
        size: 12
    }
    Text {
        text: header.title
        font: Theme.plexFont(14, Font.DemiBold)
        color: Theme.textPrimary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Item {
        Layout.fillWidth: true
    }
    PaneHeaderButton {
        objectName: "paneClearButton"
        symbol: "trash"
        tip: header.clearTip
        onClicked: header.clearClicked()
    }
    PaneHeaderButton {
        objectName: "paneCloseButton"
        symbol: "xmark"
        tip: qsTr("Close")
        onClicked: header.closeClicked()
    }
}
