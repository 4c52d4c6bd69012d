import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// The workspace's left column: account, the chosen settings, the pane switches, the audio
// source, support and sign-out.
Item {
    id: sidebar
    required property TranscriptionViewModel viewModel
    property QtObject auth: null
    readonly property OpenSurfaces surfaces: viewModel.surfaces
    /// The ways to reach support.
    required property SupportPopover support
    /// The interface language's chooser; none is offered without it.
    property InterfaceLanguage interfaceLanguage: null

    implicitWidth: 276

    SidebarModel {
        id: sidebarModel
        settings: sidebar.viewModel.settings
        auth: sidebar.auth // qmllint disable type
        systemIsDark: Theme.systemDark
    }

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        radius: 22
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surface }
            GradientStop { position: 0.5; color: Theme.surface }
            GradientStop {
                position: 1
                color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.94)
            }
        }

        // Scrolls where the window is too short for every row.
        Flickable {
            id: scroller
            objectName: "sidebarScroller"
            anchors.fill: parent
            anchors.topMargin: 10
            anchors.bottomMargin: 10
            contentWidth: width
            contentHeight: rows.height
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            ColumnLayout {
                id: rows
                width: scroller.width
                // At least as tall as the view: the filler keeps the last rows at the foot.
                height: Math.max(implicitHeight, scroller.height)
                spacing: 0

                Rectangle {
                    objectName: "accountHeader"
                    Layout.fillWidth: true
                    Layout.leftMargin: Units.smallMargin
                    Layout.rightMargin: Units.smallMargin
                    Layout.topMargin: Units.smallMargin
                    Layout.bottomMargin: Units.largeMargin
                    implicitHeight: account.implicitHeight + 24
                    radius: 13
                    color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, Theme.dark ? 0.55 : 0.9)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Signed in as %1").arg(sidebarModel.accountName)
                    RowLayout {
                        id: account
                        anchors.fill: parent
                        anchors.leftMargin: Units.margin
                        anchors.rightMargin: Units.margin
                        spacing: 11
                        Rectangle {
                            width: 38
                            height: 38
                            radius: 19
                            color: Theme.accent
                            Text {
                                anchors.centerIn: parent
                                textFormat: Text.PlainText // names come from the account
                                text: sidebarModel.accountInitial
                                font: Theme.plexFont(15, Font.DemiBold)
                                color: Theme.onAccent
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text {
                                objectName: "accountName"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                text: sidebarModel.accountName
                                font: Theme.plexFont(13, Font.DemiBold)
                                color: Theme.textPrimary
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                            Text {
                                objectName: "accountDetail"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: sidebarModel.accountDetail
                                font: Theme.plexFont(11)
                                color: Theme.textSecondary
                                elide: Text.ElideRight
                            }
                        }
                    }
                }

                ChooserRow {
                    objectName: "modelRow"
                    text: qsTr("Model")
                    symbol: "slider.horizontal.3"
                    popover: OpenSurfaces.SidebarModel
                    choices: sidebarModel.modelChoices
                }
                Entry {
                    objectName: "speechRow"
                    readonly property SpeechServiceSettings speech: sidebar.viewModel.speechService
                    visible: speech !== null
                    text: qsTr("Speech recognition")
                    symbol: speech && speech.usesService ? "cloud" : "desktopcomputer"
                    onClicked: sidebar.surfaces.openSheet(OpenSurfaces.SpeechService)
                }
                ChooserRow {
                    objectName: "contextRow"
                    text: qsTr("Context")
                    symbol: "square.grid.2x2"
                    popover: OpenSurfaces.SidebarContext
                    choices: sidebarModel.contextChoices
                }
                ChooserRow {
                    objectName: "textSizeRow"
                    text: qsTr("Text Size")
                    symbol: "textformat.size"
                    popover: OpenSurfaces.SidebarTextSize
                    choices: sidebarModel.textSizeChoices
                }
                Entry {
                    objectName: "themeRow"
                    shortcut: "theme"
                    text: sidebarModel.themeTitle
                    symbol: sidebarModel.themeIcon
                    onClicked: sidebarModel.toggleTheme()
                }
                Entry {
                    objectName: "contrastRow"
                    text: qsTr("High Contrast")
                    symbol: "circle.lefthalf.filled"
                    toggles: true
                    isHighlighted: sidebar.viewModel.settings.highContrast
                    onClicked: sidebar.viewModel.settings.highContrast = !isHighlighted
                }
                Entry {
                    id: languageRow
                    objectName: "languageRow"
                    visible: sidebar.interfaceLanguage !== null
                    text: qsTr("App Language")
                    symbol: "globe"
                    isHighlighted: sidebar.surfaces.popover === OpenSurfaces.SidebarLanguage
                    onClicked: sidebar.surfaces.togglePopover(OpenSurfaces.SidebarLanguage)
                    SidePopover {
                        open: languageRow.isHighlighted
                        // Taller than most: it keeps below the window's top rather than centring
                        // on its row, and points back at the row from there.
                        y: Math.max(Units.margin - languageRow.mapToItem(null, 0, 0).y,
                                    (languageRow.height - height) / 2)
                        arrowY: languageRow.height / 2 - y
                        onDismissed: sidebar.surfaces.closePopover(OpenSurfaces.SidebarLanguage)
                        content: InterfaceLanguagePopover {
                            language: sidebar.interfaceLanguage
                        }
                    }
                }

                SectionTitle {
                    Layout.topMargin: Units.margin
                    text: qsTr("WORKSPACE")
                }
                Entry {
                    objectName: "contextSheetRow"
                    text: qsTr("Context")
                    symbol: "doc.text"
                    onClicked: sidebar.surfaces.openSheet(OpenSurfaces.Context)
                }
                Entry {
                    objectName: "notesRow"
                    toggles: true
                    shortcut: "notes"
                    text: qsTr("Notes")
                    symbol: "square.and.pencil"
                    isHighlighted: sidebar.surfaces.notesOpen
                    onClicked: sidebar.surfaces.togglePane(OpenSurfaces.Notes)
                }
                Entry {
                    objectName: "dictionaryRow"
                    toggles: true
                    shortcut: "dictionary"
                    text: qsTr("Dictionary")
                    symbol: "book"
                    isHighlighted: sidebar.surfaces.dictionaryOpen
                    onClicked: sidebar.surfaces.togglePane(OpenSurfaces.Dictionary)
                }
                Entry {
                    objectName: "historyRow"
                    toggles: true
                    shortcut: "historySearch"
                    visible: sidebar.viewModel.history !== null
                    text: qsTr("History")
                    symbol: "clock.arrow.circlepath"
                    isHighlighted: sidebar.surfaces.historyOpen
                    onClicked: sidebar.surfaces.togglePane(OpenSurfaces.History)
                }

                SectionTitle {
                    Layout.topMargin: Units.wideMargin
                    text: qsTr("AUDIO")
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Units.smallSpacing
                    Repeater {
                        model: sidebarModel.audioSourceChoices.rows
                        Entry {
                            required property var modelData
                            objectName: "audio_" + modelData.id
                            text: modelData.title
                            symbol: modelData.icon
                            isHighlighted: modelData.isSelected
                            onClicked: sidebarModel.audioSourceChoices.choose(modelData.id)
                        }
                    }
                }
                AudioDeviceEntry {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    panel: sidebar.viewModel.audio
                    surfaces: sidebar.surfaces
                }

                Item {
                    Layout.fillHeight: true
                }

                Entry {
                    id: supportRow
                    objectName: "supportRow"
                    visible: sidebar.support.hasEntries
                    text: qsTr("Support")
                    symbol: "questionmark.circle"
                    isHighlighted: sidebar.surfaces.popover === OpenSurfaces.Support
                    onClicked: sidebar.surfaces.togglePopover(OpenSurfaces.Support)
                    SidePopover {
                        open: supportRow.isHighlighted
                        y: supportRow.height - height + 12
                        onDismissed: sidebar.surfaces.closePopover(OpenSurfaces.Support)
                        content: SupportPopoverContent {
                            support: sidebar.support
                            onDismissed: sidebar.surfaces.closePopover(OpenSurfaces.Support)
                        }
                    }
                }
                Entry {
                    objectName: "logOutRow"
                    text: qsTr("Log out")
                    symbol: "rectangle.portrait.and.arrow.right"
                    onClicked: sidebarModel.logOut()
                }
            }
        }
    }

    component Entry: SidebarRow {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
    }

    component SectionTitle: SectionLabel {
        Layout.leftMargin: Units.wideMargin
        Layout.rightMargin: Units.wideMargin
        Layout.bottomMargin: 8
        spacing: 1.1
        color: Theme.textTertiary
    }

    component ChooserRow: Entry {
        id: chooser
        required property int popover
        property ChoiceList choices
        // Says what is chosen, as the popover would: "Model: Zephra Gen 2".
        Accessible.name: choices && choices.selectedTitle.length > 0
                         ? qsTr("%1: %2").arg(text).arg(choices.selectedTitle) : text
        isHighlighted: sidebar.surfaces.popover === popover
        onClicked: sidebar.surfaces.togglePopover(popover)
        SidePopover {
            open: chooser.isHighlighted
            onDismissed: sidebar.surfaces.closePopover(chooser.popover)
            content: SidebarChoicePopover {
                choices: chooser.choices
                onDismissed: sidebar.surfaces.closePopover(chooser.popover)
            }
        }
    }
}
