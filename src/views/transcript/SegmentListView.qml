pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lexavo

// A pane's scrolling list of segment rows. The newest row is active while a session runs;
// a new segment scrolls into view at the bottom when the list is sorted oldest first.
ListView {
    id: list
    required property TranscriptionViewModel viewModel
    required property SegmentListModel segments

    model: SegmentOrderModel {
        id: order
        segments: list.segments
        newestFirst: list.viewModel.settings.sortNewestFirst
        onScrollToNewestRequested: row => Qt.callLater(list.reveal, row)
    }
    readonly property alias orderModel: order

    spacing: 4
    topMargin: 12
    bottomMargin: 12
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 2000
    readonly property bool overflows: visibleArea.heightRatio < 1
    ScrollBar.vertical: ScrollBar {
        policy: list.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    delegate: SegmentRowView {
        required property int index
        width: list.width
        isActive: list.viewModel.isRecording && index === order.newestRow
        fontSize: list.viewModel.settings.fontSize
    }

    function reveal(row) {
        if (row < 0 || row >= count || !overflows)
            return; // nothing to scroll while every row fits
        const from = contentY;
        positionViewAtIndex(row, ListView.End);
        const to = contentY;
        if (from === to)
            return;
        contentY = from;
        scroll.from = from;
        scroll.to = to;
        scroll.restart();
    }

    NumberAnimation {
        id: scroll
        target: list
        property: "contentY"
        duration: 250
        easing.type: Easing.InOutQuad
    }
}
