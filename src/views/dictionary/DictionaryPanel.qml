import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// Text typed or pasted here is translated on demand, apart from the live session.
Item {
    id: panel
    required property TranscriptionViewModel viewModel
    readonly property bool inputFocused: input.activeFocus
    readonly property var result: viewModel.dictionary.result

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PaneHeader {
            Layout.fillWidth: true
            Layout.leftMargin: Units.margin
            Layout.rightMargin: Units.margin
            Layout.topMargin: Units.smallMargin
            Layout.bottomMargin: Units.smallMargin
            symbol: "book"
            title: qsTr("Dictionary")
            clearTip: qsTr("Clear")
            onClearClicked: {
                panel.viewModel.dictionary.text = ""
                // The result is the view model's; it clears it where it offers to.
                panel.viewModel.dictionary.clearResult()
            }
            onCloseClicked: panel.viewModel.surfaces.closePane(OpenSurfaces.Dictionary)
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.border
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: Units.margin
            spacing: Units.mediumSpacing
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(86, Math.min(120, input.implicitHeight))
                Text {
                    objectName: "dictionaryPlaceholder"
                    visible: panel.viewModel.dictionary.text.length === 0
                    x: 4
                    y: 8
                    text: qsTr("Enter text to translate...")
                    font: Theme.plexFont(13)
                    color: Theme.textTertiary
                    Accessible.ignored: true
                }
                ScrollView {
                    anchors.fill: parent
                    TextArea {
                        id: input
                        objectName: "dictionaryInput"
                        text: panel.viewModel.dictionary.text
                        leftPadding: 4
                        rightPadding: 4
                        topPadding: 8
                        bottomPadding: 8
                        font: Theme.plexFont(13)
                        color: Theme.textPrimary
                        selectionColor: Theme.accent
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        background: null
                        Accessible.name: qsTr("Text to translate")
                        onTextChanged: if (text !== panel.viewModel.dictionary.text) panel.viewModel.dictionary.text = text
                    }
                }
            }
            RowLayout {
                id: directionRow
                readonly property var labels: DictionaryPanelRules.directionLabels(
                    panel.viewModel.settings.transcriptionLanguages,
                    panel.viewModel.settings.translationLanguage, panel.viewModel.dictionary.result)
                Layout.fillWidth: true
                spacing: Units.spacing
                DirectionLabel {
                    objectName: "sourceLanguageLabel"
                    text: directionRow.labels[0]
                }
                Icon {
                    name: "arrow.right"
                    color: Theme.textTertiary
                    size: 10
                }
                DirectionLabel {
                    objectName: "targetLanguageLabel"
                    text: directionRow.labels[1]
                }
                Item {
                    Layout.fillWidth: true
                }
                AbstractButton {
                    Accessible.onPressAction: clicked()
                    FocusRing {}
                    id: translate
                    objectName: "translateButton"
                    horizontalPadding: Units.smallMargin
                    verticalPadding: 7
                    text: qsTr("Translate")
                    enabled: DictionaryPanelRules.canTranslate(panel.viewModel.dictionary.text,
                                                               panel.viewModel.dictionary.isTranslating)
                    // Dimmed for want of text; while a lookup runs its spinner must show clearly.
                    opacity: enabled || panel.viewModel.dictionary.isTranslating ? 1 : 0.45
                    Accessible.name: text
                    onClicked: panel.viewModel.dictionary.translate()
                    background: Rectangle {
                        radius: Units.radius
                        color: Theme.accent
                    }
                    contentItem: Row {
                        spacing: Units.smallSpacing
                        BusyIndicator {
                            objectName: "translateSpinner"
                            visible: panel.viewModel.dictionary.isTranslating
                            running: visible
                            width: 14
                            height: 14
                            padding: 0
                            palette.dark: Theme.onAccent // drawn on the accent colour
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.name: qsTr("Translating")
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: translate.text
                            font: Theme.plexFont(12, Font.DemiBold)
                            color: Theme.onAccent
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.border
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Column {
                objectName: "emptyResult"
                visible: !panel.result
                anchors.centerIn: parent
                spacing: Units.spacing
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "text.magnifyingglass"
                    color: Theme.textTertiary
                    opacity: 0.7
                    size: 24
                }
                Text {
                    text: qsTr("Translation will appear here")
                    font: Theme.plexFont(13, Font.Medium)
                    color: Theme.textSecondary
                }
            }
            ScrollView {
                objectName: "resultArea"
                visible: !!panel.result
                anchors.fill: parent
                ScrollBar.vertical.policy: ScrollBar.AsNeeded
                TextArea {
                    objectName: "resultText"
                    text: panel.result ? panel.result.target : ""
                    readOnly: true
                    selectByMouse: true
                    padding: Units.margin
                    font: Theme.plexFont(16, Font.DemiBold)
                    color: Theme.textPrimary
                    selectionColor: Theme.accent
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    background: null
                    Accessible.name: qsTr("Translation")
                }
            }
        }
    }

    component DirectionLabel: Text {
        font: Theme.plexFont(10, Font.DemiBold)
        color: Theme.textTertiary
        Accessible.name: text
    }
}
