import QtQuick
import Lexavo

// A horizontal level meter: the RMS as a filled bar, the peak as a thin mark that falls back
// slowly. Both are positions on the panel's scale, 0 (silence) to 1 (full scale).
Item {
    id: meter
    property real peak: 0
    property real rms: 0
    /// Where sound starts to be too loud and may clip.
    readonly property real hotZone: 0.95

    implicitHeight: 6
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Input level")
    Accessible.description: meter.peak > 0 ? qsTr("%1 percent").arg(Math.round(meter.peak * 100))
                                           : qsTr("Silent")

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(Theme.textTertiary.r, Theme.textTertiary.g, Theme.textTertiary.b, 0.22)
        clip: true

        Rectangle {
            objectName: "levelFill"
            width: Math.max(0, Math.min(1, meter.rms)) * track.width
            height: track.height
            radius: track.radius
            color: meter.peak >= meter.hotZone ? Theme.warning : Theme.success
        }
        Rectangle {
            objectName: "peakMark"
            visible: meter.peak > 0.01
            x: Math.max(0, Math.min(1, meter.peak) * track.width - width)
            width: 2
            height: track.height
            color: meter.peak >= meter.hotZone ? Theme.danger : Theme.textPrimary
            opacity: 0.8
        }
    }
}
