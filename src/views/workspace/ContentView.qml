import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// The workspace: window toolbar, sidebar slot, the two live panes with the start control and
// the banner, then the overlays and the floating notes and dictionary panes.
Item {
    id: root
    required property TranscriptionViewModel viewModel
    readonly property WorkspaceLayoutSettings layout: root.viewModel.layout
    /// Which sheet, popover and pane is open: the views show it and ask it for changes.
    readonly property OpenSurfaces surfaces: root.viewModel.surfaces
    property alias banner: bannerController
    readonly property CaptionOverlaySettings overlay: root.viewModel.overlay
    property alias overlayWindow: captionOverlay
    /// Shows the toolbar's update control, which reports `updateRequested`.
    property bool updateAvailable: false

    signal updateRequested

    // Contents of the slots that the sidebar and sheet views fill.
    property Component sidebar
    property Component transcriptionLanguagePicker
    property Component translationLanguagePicker
    property Component contextSheet
    property Component notesContent: paneTitle
    property Component dictionaryContent: paneTitle

    readonly property bool compact: root.layout.isCompact(mainArea.width)
    Binding {
        target: Theme
        property: "preferredScheme"
        value: root.viewModel.settings.preferredColorScheme
    }
    Binding {
        target: Theme
        property: "highContrast"
        value: root.viewModel.settings.highContrast
    }

    CaptionOverlay {
        id: captionOverlay
        viewModel: root.viewModel
        settings: root.overlay
    }
    BannerController {
        id: bannerController
        viewModel: root.viewModel
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    WindowToolbar {
        id: windowToolbar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        viewModel: root.viewModel
        overlay: root.overlay
        updateAvailable: root.updateAvailable
        onUpdateRequested: root.updateRequested()
    }

    Item {
        id: body
        anchors.top: windowToolbar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Item {
            id: sidebarSlot
            objectName: "sidebarSlot"
            property real presence: root.surfaces.sidebarShown ? 1 : 0
            Behavior on presence {
                NumberAnimation {
                    duration: Units.shortDuration
                    easing.type: Easing.InOutQuad
                }
            }
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 276 * presence
            clip: true
            Loader {
                active: sidebarSlot.presence > 0
                x: sidebarSlot.width - 276
                width: 276
                height: parent.height
                opacity: sidebarSlot.presence
                sourceComponent: root.sidebar
            }
        }

        Item {
            id: mainArea
            objectName: "mainArea"
            anchors.left: sidebarSlot.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            property real idlePresence: root.viewModel.isRecording ? 0 : 1
            Behavior on idlePresence {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.InOutQuad
                }
            }
            // The kept sessions take the place of the live panes; a session keeps running.
            property real historyPresence: root.surfaces.historyOpen ? 1 : 0
            Behavior on historyPresence {
                NumberAnimation {
                    duration: Units.shortDuration
                    easing.type: Easing.InOutQuad
                }
            }
            property real translationPresence: root.viewModel.settings.showTranslationPanel ? 1 : 0
            Behavior on translationPresence {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.InOutQuad
                }
            }

            RowLayout {
                id: panes
                anchors.fill: parent
                anchors.leftMargin: 34
                anchors.rightMargin: 34
                anchors.topMargin: Units.margin
                anchors.bottomMargin: 20 + 46 * mainArea.idlePresence
                spacing: Units.wideSpacing
                visible: mainArea.historyPresence < 1
                opacity: 1 - mainArea.historyPresence

                WorkspacePaneModifier {
                    objectName: "transcriptionPane"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.minimumWidth: root.compact ? 360 : 430
                    LiveTranscriptionPanel {
                        anchors.fill: parent
                        viewModel: root.viewModel
                        onLanguageChipClicked: root.surfaces.openSheet(OpenSurfaces.TranscriptionPicker)
                    }
                }
                WorkspacePaneModifier {
                    id: translationPane
                    objectName: "translationPane"
                    readonly property real fullMinimum: root.compact ? 340 : 410
                    visible: mainArea.translationPresence > 0
                    opacity: mainArea.translationPresence
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.minimumWidth: mainArea.translationPresence < 1 ? 0 : fullMinimum
                    Layout.maximumWidth: mainArea.translationPresence < 1
                                         ? mainArea.translationPresence * (panes.width - 14) / 2
                                         : Infinity
                    transform: Translate {
                        x: (1 - mainArea.translationPresence) * 60
                    }
                    Loader {
                        anchors.fill: parent
                        active: translationPane.visible
                        sourceComponent: TranslationPanel {
                            viewModel: root.viewModel
                            onLanguageChipClicked: root.surfaces.openSheet(OpenSurfaces.TranslationPicker)
                        }
                    }
                }
            }

            Loader {
                objectName: "historySlot"
                anchors.fill: panes
                active: mainArea.historyPresence > 0
                opacity: mainArea.historyPresence
                sourceComponent: HistoryPane {
                    objectName: "historyPane"
                    readonly property int searchRequests: root.surfaces.historySearchRequests
                    onSearchRequestsChanged: focusSearch()
                    Component.onCompleted: if (searchRequests > 0)
                        focusSearch()
                    browser: root.viewModel.history
                    fontSize: root.viewModel.settings.fontSize
                }
            }

            Loader {
                objectName: "bottomToolbarSlot"
                active: mainArea.idlePresence > 0
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 34
                anchors.rightMargin: 34
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10 - (1 - mainArea.idlePresence) * 40
                opacity: mainArea.idlePresence
                sourceComponent: BottomToolbar {
                    viewModel: root.viewModel
                }
            }

            NotificationBanner {
                objectName: "banner"
                controller: bannerController
                x: 34
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Units.smallMargin
                z: 2
            }
        }

        // A pane fades out before its slot lets it go. The slot learns that from the pane
        // rather than by reading its own item, which would make `active` depend on itself.
        Loader {
            id: notesSlot
            property bool fading: false
            active: root.surfaces.notesOpen || fading
            sourceComponent: FloatingPane {
                objectName: "notesPane"
                Component.onCompleted: notesSlot.fading = !settled
                onSettledChanged: notesSlot.fading = !settled
                areaWidth: body.width
                title: qsTr("Notes")
                shown: root.surfaces.notesOpen
                resizable: true
                offsetX: root.layout.notesOffsetX
                offsetY: root.layout.notesOffsetY
                width: root.layout.notesSizeWidth
                height: root.layout.notesSizeHeight
                onMoved: (dx, dy) => root.layout.moveNotes(dx, dy)
                onMoveEnded: root.layout.endNotesMove()
                onResized: (dx, dy) => root.layout.resizeNotes(dx, dy)
                onResizeEnded: root.layout.endNotesResize()
                Loader {
                    anchors.fill: parent
                    sourceComponent: root.notesContent
                    property string title: qsTr("Notes")
                }
            }
        }
        Loader {
            id: dictionarySlot
            property bool fading: false
            active: root.surfaces.dictionaryOpen || fading
            sourceComponent: FloatingPane {
                objectName: "dictionaryPane"
                Component.onCompleted: dictionarySlot.fading = !settled
                onSettledChanged: dictionarySlot.fading = !settled
                areaWidth: body.width
                title: qsTr("Dictionary")
                shown: root.surfaces.dictionaryOpen
                offsetX: root.layout.dictionaryOffsetX
                offsetY: root.layout.dictionaryOffsetY
                width: 360
                height: 360
                onMoved: (dx, dy) => root.layout.moveDictionary(dx, dy)
                onMoveEnded: root.layout.endDictionaryMove()
                Loader {
                    anchors.fill: parent
                    sourceComponent: root.dictionaryContent
                    property string title: qsTr("Dictionary")
                }
            }
        }
    }

    // Sheets dim and cover the whole window, the toolbar included: nothing behind them can be
    // pressed while one is open.
    OverlaySlot {
        objectName: "transcriptionLanguagePickerSlot"
        open: root.surfaces.transcriptionPickerOpen
        sourceComponent: root.transcriptionLanguagePicker
    }
    OverlaySlot {
        objectName: "translationLanguagePickerSlot"
        open: root.surfaces.translationPickerOpen
        sourceComponent: root.translationLanguagePicker
    }
    OverlaySlot {
        objectName: "contextSheetSlot"
        open: root.surfaces.contextSheetOpen
        sourceComponent: root.contextSheet
    }

    Component {
        id: paneTitle
        Label {
            text: parent ? parent.title : "" // qmllint disable type
            padding: 18
            font: Theme.plexFont(13, Font.DemiBold)
            color: Theme.textSecondary
        }
    }

    // A sheet above the workspace that scales in from 97% and fades.
    component OverlaySlot: Loader {
        id: slot
        property bool open
        property real presence: open ? 1 : 0
        Behavior on presence {
            NumberAnimation {
                duration: slot.open ? Units.shortDuration : 160 // closing is a little quicker
                easing.type: Easing.OutQuad
            }
        }
        anchors.fill: parent
        active: presence > 0
        opacity: presence
        scale: 0.97 + 0.03 * presence
    }
}
