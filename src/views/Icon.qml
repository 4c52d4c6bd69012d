import QtQuick
import QtQuick.Window
import Lexavo

// A symbol from the bundled icon set, drawn in one colour. `size` is the symbol's point
// size; the drawn box is a little larger, as symbol glyphs are.
Image {
    id: icon
    property string name
    property color color: Theme.textPrimary
    property real size: 14

    width: Math.round(size * 1.2)
    height: width
    sourceSize.width: width * Screen.devicePixelRatio
    sourceSize.height: height * Screen.devicePixelRatio
    source: name.length > 0 ? Theme.iconSource(name, color) : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
    asynchronous: false
    Accessible.ignored: true
}
