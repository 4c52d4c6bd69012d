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

    // Glides to the end of the list, where the new row is. The target is computed rather
    // than jumped to and back, which would rebuild every row on the way.
    property bool revealWhenLaidOut: false
    onHeightChanged: {
        if (revealWhenLaidOut && height > 0) {
            revealWhenLaidOut = false;
            Qt.callLater(reveal, count - 1); // qmllint disable type
        }
    }

    function reveal(row) {
        if (row < 0 || row >= count)
            return;
        if (height <= 0) {
            revealWhenLaidOut = true; // shown this very moment: its size is not known yet
            return;
        }
        forceLayout(); // the new row's height is part of the content from here on
        if (!overflows)
            return; // nothing to scroll while every row fits
        const to = originY + contentHeight + bottomMargin - height;
        if (to <= contentY)
            return;
        scroll.from = contentY;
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
