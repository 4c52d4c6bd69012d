import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Lexavo

// A floating pane frame anchored 16 points below the top and 34 left of the right edge of
// its area, shifted by its offset. Dragging it by 10 points or more moves it; dragging the
// corner handle resizes it instead.
Item {
    id: frame
    // Width of the area the pane is anchored in (its parent's, unless loaded into a slot).
    property real areaWidth: parent ? parent.width : 0
    property real offsetX
    property real offsetY
    property bool resizable: false
    property bool shown: false
    property string title
    default property alias content: body.data

    signal moved(real dx, real dy)
    signal moveEnded
    signal resized(real dx, real dy)
    signal resizeEnded

    // Kept in the tree while it animates out, then removed by the caller's Loader. It starts
    // hidden so that it also fades and scales in when the Loader first creates it.
    property real presence: 0
    Component.onCompleted: presence = Qt.binding(() => shown ? 1 : 0)
    readonly property bool settled: presence === 0 && !shown

    x: areaWidth - 34 + offsetX - width
    y: 16 + offsetY
    opacity: presence
    scale: 0.98 + 0.02 * presence
    Accessible.role: Accessible.Pane
    Accessible.name: title

    Behavior on presence {
        NumberAnimation {
            duration: Units.shortDuration
            easing.type: Easing.InOutQuad
        }
    }

    DropShadow {
        anchors.fill: card
        source: card
        transparentBorder: true
        verticalOffset: 12
        radius: 24
        samples: 49
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.34 : 0.14)
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: Units.cardRadius
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, Theme.dark ? 0.96 : 0.98)
    }
    Item {
        id: body
        anchors.fill: parent
        clip: true
    }

    // Below the content, so the pane's own controls keep their clicks and text selection.
    GestureArea {
        objectName: "moveArea"
        anchors.fill: parent
        z: -1
        onTravelled: (dx, dy) => frame.moved(dx, dy)
        onFinished: frame.moveEnded()
    }

    Rectangle {
        id: handle
        objectName: "resizeHandle"
        visible: frame.resizable
        width: 28
        height: 28
        radius: 14
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.92)
        Accessible.role: Accessible.Grip
        Accessible.name: qsTr("Resize")

        Icon {
            anchors.centerIn: parent
            name: "arrow.down.right.and.arrow.up.left"
            color: Theme.textTertiary
            size: 11
        }
        GestureArea {
            objectName: "resizeArea"
            anchors.fill: parent
            enabled: frame.resizable
            onTravelled: (dx, dy) => frame.resized(dx, dy)
            onFinished: frame.resizeEnded()
        }
    }

    // A press-and-drag that counts once it has travelled 10 points, reporting the travel
    // from the press point. It keeps the press from being taken over by the areas below.
    component GestureArea: MouseArea {
        id: area
        property point pressedAt
        property bool travelling: false
        signal travelled(real dx, real dy)
        signal finished

        preventStealing: true
        onPressed: mouse => {
            pressedAt = mapToItem(null, mouse.x, mouse.y);
            travelling = false;
        }
        onPositionChanged: mouse => {
            const at = mapToItem(null, mouse.x, mouse.y);
            const dx = at.x - pressedAt.x;
            const dy = at.y - pressedAt.y;
            if (!travelling && Math.hypot(dx, dy) < 10)
                return;
            travelling = true;
            travelled(dx, dy);
        }
        onReleased: if (travelling) finished()
        onCanceled: if (travelling) finished()
    }
}
