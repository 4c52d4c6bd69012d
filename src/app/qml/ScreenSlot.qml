import QtQuick
import Lexavo

// One screen of the root view. It fades in when shown and is released once it has faded
// out, so a screen that is left takes everything it owns with it.
Loader {
    id: slot
    property bool shown: false

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: opacity > 0
    active: shown || opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }
}
