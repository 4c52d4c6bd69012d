import QtQuick
import Lexavo

Rectangle {
    implicitHeight: 1
    color: Theme.controlBorder
    Accessible.ignored: true
}
