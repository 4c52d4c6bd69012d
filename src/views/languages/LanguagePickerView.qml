pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// The transcription languages (a primary and hints) or the translation language, chosen from
// the searchable language table and stored only by Confirm.
SheetCard {
    id: view
    required property UserSettings settings
    /// The languages the engine of this computer serves, tagged in the list.
    property var servedHere: []
    /// Whether the workspace shows the picker; it closes it on `closed`.
    property bool shown: false

    signal closed()
    property int mode: LanguagePicker.Transcription
    readonly property bool transcription: mode === LanguagePicker.Transcription

    title: picker.title
    maxWidth: 460
    maxHeight: 640
    onDismissRequested: picker.dismissPicker()

    LanguagePicker {
        id: picker
        mode: view.mode
        settings: view.settings
        servedHere: view.servedHere
        onDismissed: view.closed()
    }

    // Reopened while still fading out, the picker starts again from the stored choice.
    onShownChanged: {
        if (shown)
            restart()
    }
    function restart() {
        search.text = ""
        picker.reload()
        view.forceActiveFocus()
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            Layout.topMargin: Units.wideMargin
            Layout.bottomMargin: Units.margin
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Units.smallSpacing
                Label {
                    text: picker.title
                    font: Theme.plexFont(18, Font.DemiBold)
                    color: Theme.textPrimary
                }
                Label {
                    Layout.fillWidth: true
                    text: picker.subtitle
                    font: Theme.plexFont(12)
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            CloseButton {
                objectName: "pickerCloseButton"
                Layout.alignment: Qt.AlignTop
                implicitWidth: 26
                implicitHeight: 26
                symbolSize: 12
                onClicked: picker.dismissPicker()
            }
        }

        Flickable {
            objectName: "chipRow"
            visible: view.transcription
            Layout.fillWidth: true
            Layout.preferredHeight: chips.height
            Layout.bottomMargin: Units.margin
            contentWidth: chips.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: chips
                leftPadding: Units.wideMargin
                rightPadding: Units.wideMargin
                spacing: Units.spacing
                Repeater {
                    model: picker.chips
                    LanguageChipButton {
                        required property var modelData
                        code: modelData.code
                        label: modelData.label
                        isPrimary: modelData.isPrimary
                        onClicked: picker.makePrimary(code)
                        onRemoveClicked: picker.removeLanguage(code)
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            Layout.bottomMargin: Units.margin
            implicitHeight: search.implicitHeight + 20
            radius: 10
            color: Theme.background
            border.width: 1
            border.color: Theme.border
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Units.smallMargin
                anchors.rightMargin: Units.smallMargin
                spacing: Units.spacing
                Icon {
                    name: "magnifyingglass"
                    color: Theme.textTertiary
                    size: 12
                }
                TextField {
                    id: search
                    objectName: "languageSearch"
                    Layout.fillWidth: true
                    padding: 0
                    placeholderText: qsTr("Search languages...")
                    placeholderTextColor: Theme.textTertiary
                    font: Theme.plexFont(13)
                    color: Theme.textPrimary
                    selectionColor: Theme.accent
                    background: null
                    Accessible.name: qsTr("Search languages")
                    onTextChanged: picker.searchText = text
                }
            }
        }

        SectionLabel {
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            Layout.bottomMargin: 6
            text: qsTr("ALL LANGUAGES")
        }

        ListView {
            id: list
            objectName: "languageList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(360, contentHeight)
            clip: true
            model: picker
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }
            Accessible.name: qsTr("Languages")
            delegate: LanguageRow {
                width: list.width
                checkbox: view.transcription
                isLast: index === list.count - 1
                onClicked: picker.toggleLanguage(code)
            }
        }

        Divider {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            Layout.topMargin: Units.largeMargin
            Layout.bottomMargin: Units.largeMargin
            spacing: Units.mediumSpacing
            Item {
                Layout.fillWidth: true
            }
            SheetButton {
                objectName: "pickerCancelButton"
                text: qsTr("Cancel")
                onClicked: picker.dismissPicker()
            }
            SheetButton {
                objectName: "pickerConfirmButton"
                text: qsTr("Confirm")
                prominent: true
                onClicked: picker.confirmSelection()
            }
        }
    }
}
