import QtQuick
import Qt5Compat.GraphicalEffects

// A soft coloured glow behind the sign-in card. `offsetX`/`offsetY` move its centre from
// the centre of the parent.
Item {
    id: disc
    property real diameter: 520
    property color tint
    property real offsetX: 0
    property real offsetY: 0
    readonly property real blurRadius: 80

    // Room around the circle so that the blur is not cut at the edges.
    width: diameter + 2 * blurRadius
    height: width
    x: (parent.width - width) / 2 + offsetX
    y: (parent.height - height) / 2 + offsetY

    Item {
        id: shape
        anchors.fill: parent
        visible: false
        Rectangle {
            anchors.centerIn: parent
            width: disc.diameter
            height: disc.diameter
            radius: width / 2
            color: disc.tint
        }
    }
    FastBlur {
        anchors.fill: parent
        source: shape
        radius: disc.blurRadius
        transparentBorder: true
        opacity: 0.10
    }
}
