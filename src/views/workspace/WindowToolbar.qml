pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lexavo

// The title-bar strip of the workspace: navigation group, update control, live indicator,
// model and context buttons, stop control.
Rectangle {
    id: toolbar
    required property TranscriptionViewModel viewModel
    readonly property OpenSurfaces surfaces: viewModel.surfaces
    required property CaptionOverlaySettings overlay
    property bool updateAvailable: false

    signal updateRequested

    ChoiceList {
        id: audioSources
        kind: ChoiceList.AudioSource
        settings: toolbar.viewModel.settings
    }

    implicitHeight: 52
    color: Theme.background

    Row {
        id: leading
        anchors.left: parent.left
        anchors.leftMargin: Units.largeMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Units.mediumSpacing

        // The navigation group keeps a shared item background.
        Rectangle {
            width: navigation.implicitWidth + 8
            height: 32
            radius: Units.radius
            color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, Theme.dark ? 0.7 : 0.9)
            border.width: 1
            border.color: Theme.controlBorder

            Row {
                id: navigation
                anchors.centerIn: parent
                spacing: 2
                ToolbarIconButton {
                    objectName: "sidebarToggle"
                    symbol: "sidebar.left"
                    tip: KeyboardShortcuts.withKeys(toolbar.surfaces.sidebarShown ? qsTr("Hide sidebar")
                                                                                  : qsTr("Show sidebar"),
                                                    "sidebar")
                    onClicked: toolbar.surfaces.togglePane(OpenSurfaces.Sidebar)
                }
                ToolbarIconButton {
                    objectName: "translationToggle"
                    readonly property bool paneShown: toolbar.viewModel.settings.showTranslationPanel
                    symbol: paneShown ? "rectangle.split.2x1" : "rectangle"
                    tint: paneShown ? Theme.textTertiary : Theme.accent
                    tip: paneShown ? qsTr("Hide translate panel") : qsTr("Show translate panel")
                    onClicked: toolbar.viewModel.settings.showTranslationPanel = !paneShown
                }
                Repeater {
                    model: audioSources.rows
                    ToolbarIconButton {
                        required property var modelData
                        objectName: "audioSource_" + modelData.id
                        symbol: modelData.icon
                        tint: modelData.isSelected ? Theme.accent : Theme.textTertiary
                        tip: qsTr("Audio source: %1").arg(modelData.title)
                        onClicked: audioSources.choose(modelData.id)
                    }
                }
            }
        }

        AbstractButton {
            Accessible.onPressAction: clicked()
            FocusRing {}
            id: updateControl
            objectName: "updateControl"
            visible: toolbar.updateAvailable
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: updateRow.implicitWidth + 20
            implicitHeight: updateRow.implicitHeight + 10
            hoverEnabled: true
            Accessible.name: qsTr("A new version of Lexavo is available")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: toolbar.updateRequested()
            background: Rectangle {
                radius: height / 2
                color: "#2563EB"
            }
            contentItem: Item {
                Row {
                    id: updateRow
                    anchors.centerIn: parent
                    spacing: 5
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow.down.circle.fill"
                        color: "white"
                        size: 11
                    }
                    Label {
                        text: qsTr("Update")
                        font: Theme.plexFont(12, Font.DemiBold)
                        color: "white"
                    }
                }
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.rightMargin: Units.largeMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Units.mediumSpacing

        LiveIndicator {
            objectName: "liveIndicator"
            anchors.verticalCenter: parent.verticalCenter
            visible: toolbar.viewModel.isRecording
            elapsedText: toolbar.viewModel.elapsedText
            stalled: toolbar.viewModel.isStalled
        }
        ToolbarIconButton {
            objectName: "overlayToggle"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "captions"
            tint: toolbar.surfaces.overlayOpen ? Theme.accent : Theme.textSecondary
            tip: KeyboardShortcuts.withKeys(toolbar.surfaces.overlayOpen ? qsTr("Close caption overlay")
                                                                         : qsTr("Open caption overlay"),
                                            "overlay")
            onClicked: toolbar.surfaces.togglePane(OpenSurfaces.Overlay)
        }
        // A locked overlay takes no clicks: it is unlocked from here.
        ToolbarIconButton {
            objectName: "overlayLockToggle"
            anchors.verticalCenter: parent.verticalCenter
            visible: toolbar.surfaces.overlayOpen
            symbol: toolbar.overlay.locked ? "lock.fill" : "lock.open"
            tint: toolbar.overlay.locked ? Theme.accent : Theme.textSecondary
            tip: toolbar.overlay.locked ? qsTr("Unlock caption overlay") : qsTr("Lock caption overlay")
            onClicked: toolbar.overlay.locked = !toolbar.overlay.locked
        }
        ToolbarIconButton {
            id: modelButton
            objectName: "modelButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "slider.horizontal.3"
            tint: modelPopup.open ? Theme.accent : Theme.textSecondary
            tip: qsTr("Model")
            // Says what is chosen, as the sidebar's row does.
            Accessible.name: qsTr("%1: %2").arg(tip).arg(modelChoice.selectedTitle)
            ChoiceList {
                id: modelChoice
                kind: ChoiceList.Model
                settings: toolbar.viewModel.settings
            }
            onClicked: toolbar.surfaces.togglePopover(OpenSurfaces.ToolbarModel)
            ChoicePopup {
                id: modelPopup
                kind: OpenSurfaces.ToolbarModel
                choices: ChoiceList.Model
            }
        }
        ToolbarIconButton {
            id: contextButton
            objectName: "contextButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "square.grid.2x2"
            tint: contextPopup.open ? Theme.accent : Theme.textSecondary
            tip: qsTr("Context")
            Accessible.name: qsTr("%1: %2").arg(tip).arg(contextChoice.selectedTitle)
            ChoiceList {
                id: contextChoice
                kind: ChoiceList.Context
                settings: toolbar.viewModel.settings
            }
            onClicked: toolbar.surfaces.togglePopover(OpenSurfaces.ToolbarContext)
            ChoicePopup {
                id: contextPopup
                kind: OpenSurfaces.ToolbarContext
                choices: ChoiceList.Context
            }
        }
        StopControl {
            objectName: "stopControl"
            anchors.verticalCenter: parent.verticalCenter
            visible: toolbar.viewModel.isRecording
            onClicked: toolbar.viewModel.isRecording ? toolbar.viewModel.stopRecording()
                                                     : toolbar.viewModel.startRecording()
        }
    }

    // A popover below its button, with the sidebar's list of choices. A click outside asks the
    // workspace to close it; Escape reaches the workspace, which closes what is on top.
    component ChoicePopup: Popup {
        id: popup
        required property int kind
        required property int choices
        readonly property bool open: toolbar.surfaces.popover === kind
        y: parent.height + 6
        x: parent.width - width
        padding: 0
        visible: open
        closePolicy: Popup.CloseOnPressOutsideParent
        onClosed: if (open) toolbar.surfaces.closePopover(kind)
        background: Rectangle {
            radius: Units.largeRadius
            color: Theme.surface
            border.width: 1
            border.color: Theme.controlBorder
        }
        contentItem: SidebarChoicePopover {
            choices: ChoiceList {
                kind: popup.choices
                settings: toolbar.viewModel.settings
            }
            onDismissed: toolbar.surfaces.closePopover(popup.kind)
        }
    }
}
