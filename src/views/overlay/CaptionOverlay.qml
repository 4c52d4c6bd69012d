import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Lexavo

// The caption overlay: a translucent strip above every other window with the last lines of
// one live pane. Unlocked, it is dragged by its body and resized by its corner, and its
// controls show on hover (assistive technology reaches them at any time); locked, clicks go
// through it to the window below.
Window {
    id: overlay
    required property TranscriptionViewModel viewModel
    required property CaptionOverlaySettings settings
    readonly property alias captions: captions

    objectName: "captionOverlay"
    title: qsTr("Lexavo captions")
    flags: Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool | Qt.WindowDoesNotAcceptFocus
           | (settings.locked ? Qt.WindowTransparentForInput : 0)
    color: "transparent"
    x: settings.x
    y: settings.y
    width: settings.width
    height: settings.height
    visible: viewModel.surfaces.overlayOpen

    CaptionOverlayModel {
        id: captions
        source: overlay.settings.showsTranslation ? overlay.viewModel.translationModel
                                                  : overlay.viewModel.transcriptionModel
        maxLines: overlay.settings.lines
        font: Theme.plexFont(overlay.settings.fontSize, Font.Medium)
        lineWidth: captionText.width
        primaryColor: Theme.textPrimary
        secondaryColor: Theme.textSecondary
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.9)
        border.width: 1
        border.color: Qt.rgba(Theme.border.r, Theme.border.g, Theme.border.b, 0.9)

        HoverHandler {
            id: hover
        }

        MouseArea {
            objectName: "overlayDragArea"
            anchors.fill: parent
            enabled: !overlay.settings.locked
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            property point pressedAt
            onPressed: mouse => pressedAt = mapToGlobal(mouse.x, mouse.y)
            onPositionChanged: mouse => {
                const at = mapToGlobal(mouse.x, mouse.y)
                overlay.settings.move(at.x - pressedAt.x, at.y - pressedAt.y)
            }
            onReleased: overlay.settings.endGesture()
        }

        Text {
            id: captionText
            objectName: "overlayText"
            anchors.fill: parent
            anchors.leftMargin: Units.wideMargin
            anchors.rightMargin: Units.wideMargin
            anchors.topMargin: Units.smallMargin
            anchors.bottomMargin: Units.margin
            visible: !captions.isEmpty
            textFormat: Text.StyledText
            text: captions.styledText
            font: captions.font
            color: Theme.textPrimary
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignBottom
            clip: true
            Accessible.role: Accessible.StaticText
            Accessible.name: captions.lines.join(" ") // qmllint disable type
        }

        Label {
            objectName: "overlayPlaceholder"
            anchors.left: captionText.left
            anchors.bottom: captionText.bottom
            visible: captions.isEmpty
            text: overlay.settings.showsTranslation ? qsTr("The translation appears here")
                                                    : qsTr("The transcription appears here")
            font: Theme.plexFont(Math.min(overlay.settings.fontSize, 22))
            color: Theme.textTertiary
        }

        Rectangle {
            id: controls
            objectName: "overlayControls"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            // Hidden by opacity only, so a screen reader still finds and presses them.
            visible: !overlay.settings.locked
            opacity: hover.hovered ? 1 : 0
            width: controlRow.implicitWidth + 8
            height: controlRow.implicitHeight + 6
            radius: Units.radius
            color: Theme.surface
            border.width: 1
            border.color: Theme.controlBorder

            Row {
                id: controlRow
                anchors.centerIn: parent
                spacing: 2
                ToolbarIconButton {
                    objectName: "overlaySourceToggle"
                    symbol: "translate"
                    tint: overlay.settings.showsTranslation ? Theme.accent : Theme.textSecondary
                    tip: overlay.settings.showsTranslation ? qsTr("Show the transcription")
                                                           : qsTr("Show the translation")
                    onClicked: overlay.settings.showsTranslation = !overlay.settings.showsTranslation
                }
                AbstractButton {
                    Accessible.onPressAction: clicked()
                    id: linesButton
                    objectName: "overlayLinesButton"
                    implicitWidth: 30
                    implicitHeight: 28
                    hoverEnabled: true
                    Accessible.name: qsTr("Lines shown: %1").arg(overlay.settings.lines)
                    ToolTip.visible: hovered
                    ToolTip.text: Accessible.name
                    ToolTip.delay: 600
                    onClicked: overlay.settings.cycleLines()
                    background: Rectangle {
                        radius: Units.smallRadius
                        color: linesButton.hovered ? Qt.rgba(Theme.textTertiary.r, Theme.textTertiary.g,
                                                             Theme.textTertiary.b, 0.16)
                                                   : "transparent"
                    }
                    contentItem: Label {
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: overlay.settings.lines + "\u2261"
                        font: Theme.plexFont(12, Font.DemiBold)
                        color: Theme.textSecondary
                    }
                }
                ToolbarIconButton {
                    objectName: "overlaySmallerText"
                    symbol: "minus"
                    enabled: overlay.settings.canShrinkText
                    opacity: enabled ? 1 : 0.4
                    tip: qsTr("Smaller text")
                    onClicked: overlay.settings.shrinkText()
                }
                ToolbarIconButton {
                    objectName: "overlayLargerText"
                    symbol: "plus"
                    enabled: overlay.settings.canEnlargeText
                    opacity: enabled ? 1 : 0.4
                    tip: qsTr("Larger text")
                    onClicked: overlay.settings.enlargeText()
                }
                ToolbarIconButton {
                    objectName: "overlayLockButton"
                    symbol: "lock.fill"
                    tip: qsTr("Lock: clicks pass through; unlock from the Lexavo window")
                    onClicked: overlay.settings.locked = true
                }
                ToolbarIconButton {
                    objectName: "overlayCloseButton"
                    symbol: "xmark"
                    tip: qsTr("Close caption overlay")
                    onClicked: overlay.viewModel.surfaces.closePane(OpenSurfaces.Overlay)
                }
            }
        }

        Icon {
            id: grip
            objectName: "overlayResizeGrip"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 4
            // Hidden by opacity only, so a screen reader still finds and presses them.
            visible: !overlay.settings.locked
            opacity: hover.hovered ? 1 : 0
            name: "resize.grip"
            color: Theme.textTertiary
            size: 11
            MouseArea {
                anchors.fill: parent
                anchors.margins: -4
                cursorShape: Qt.SizeFDiagCursor
                property point pressedAt
                onPressed: mouse => pressedAt = mapToGlobal(mouse.x, mouse.y)
                onPositionChanged: mouse => {
                    const at = mapToGlobal(mouse.x, mouse.y)
                    overlay.settings.resize(at.x - pressedAt.x, at.y - pressedAt.y)
                }
                onReleased: overlay.settings.endGesture()
            }
        }
    }
}
