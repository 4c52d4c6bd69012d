import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// One pane of a kept session: its rows drawn as the live panes draw them, never active, and
// the row a search led to marked and scrolled into view.
ColumnLayout {
    id: column
    property string title
    property SegmentListModel segments
    property string focusedSegmentId
    property real fontSize: 16
    readonly property alias list: rows
    spacing: 0

    // Scrolls to `row` once the list knows its size.
    function focusRow(row) {
        rows.pendingRow = row;
        Qt.callLater(rows.applyFocus); // qmllint disable type
    }

    Label {
        Layout.leftMargin: Units.largeMargin
        Layout.topMargin: Units.margin
        Layout.bottomMargin: 8
        text: column.title
        font: Theme.plexFont(13, Font.DemiBold)
        color: Theme.textSecondary
    }
    ListView {
        id: rows
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 4
        bottomMargin: Units.smallMargin
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        model: column.segments
        currentIndex: -1
        highlightFollowsCurrentItem: true
        highlightMoveDuration: 0
        highlight: Item {
            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                radius: 10
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
            }
        }
        delegate: SegmentRowView {
            width: rows.width
            fontSize: column.fontSize
        }

        property int pendingRow: -1
        onHeightChanged: if (pendingRow >= 0) Qt.callLater(applyFocus) // qmllint disable type
        function applyFocus() {
            if (pendingRow < 0 || height <= 0)
                return;
            forceLayout();
            currentIndex = pendingRow;
            positionViewAtIndex(pendingRow, ListView.Center);
            pendingRow = -1;
        }
    }
    Connections {
        target: column
        function onFocusedSegmentIdChanged() {
            if (column.focusedSegmentId.length === 0)
                rows.currentIndex = -1;
        }
    }
    Label {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: rows.count === 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Nothing was kept here.")
        font: Theme.plexFont(12)
        color: Theme.textTertiary
    }
}
