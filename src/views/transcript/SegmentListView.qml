pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lexavo

// A pane's scrolling list of segment rows. The newest row is active while a session runs;
// a new segment scrolls into view at the bottom when the list is sorted oldest first, and a
// reader at the bottom stays there while its words arrive.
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
    topMargin: Units.smallMargin
    bottomMargin: Units.smallMargin
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 2000
    readonly property bool overflows: visibleArea.heightRatio < 1
    ScrollBar.vertical: ScrollBar {
        policy: list.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        onPressedChanged: {
            if (pressed)
                scroll.stop();
        }
    }

    delegate: SegmentRowView {
        required property int index
        width: list.width
        isActive: list.viewModel.isRecording && index === order.newestRow
        fontSize: list.viewModel.settings.fontSize
    }

    // Whether the reader is at the end, where the words arrive: the end then stays in view as
    // the newest row grows, its words settle and the pane resizes. Whoever scrolls away from
    // the end keeps their place; only a new row brings them back (reveal). Sorted newest
    // first, the words arrive at the top, which the list keeps in place by itself.
    property bool followsEnd: true
    readonly property real endY: originY + contentHeight + bottomMargin - height
    onContentYChanged: {
        if (!scroll.running)
            followsEnd = contentY >= endY - 1;
    }
    onEndYChanged: {
        if (followsEnd && !order.newestFirst)
            Qt.callLater(follow); // qmllint disable type
    }
    onMovementStarted: scroll.stop() // the reader's own scrolling wins over a glide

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
        glideTo(endY);
    }

    // Keeps the end in view: a new line glides in, while a step of a few points (the pane's
    // edge moving) or one back towards the top (less text below) is taken at once.
    function follow() {
        if (!followsEnd || order.newestFirst || !overflows || height <= 0)
            return;
        const step = endY - contentY;
        if (step > 8 || (step > 0.5 && scroll.running)) {
            glideTo(endY);
        } else if (Math.abs(step) > 0.5) {
            scroll.stop();
            contentY = endY;
        }
    }

    function glideTo(to) {
        if (to <= contentY)
            return;
        followsEnd = true;
        scroll.from = contentY;
        scroll.to = to;
        scroll.restart();
    }

    NumberAnimation {
        id: scroll
        target: list
        property: "contentY"
        duration: Units.longDuration
        easing.type: Easing.InOutQuad
    }
}
