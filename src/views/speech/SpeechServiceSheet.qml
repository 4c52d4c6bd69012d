pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// How speech is recognised "On this computer", and the user's own speech service key.
SheetCard {
    id: view
    required property SpeechServiceSettings speech
    property bool shown: false

    signal closed()

    title: qsTr("Speech recognition")
    maxWidth: 520
    onDismissRequested: view.closed()
    onShownChanged: {
        if (shown)
            view.forceActiveFocus()
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 22
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6
                Label {
                    text: view.title
                    font: Theme.plexFont(22, Font.Bold)
                    color: Theme.textPrimary
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Recognise speech on this computer, or with your own key for a cloud speech service: all its languages, two-way translation and speakers told apart.")
                    font: Theme.plexFont(13)
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            CloseButton {
                objectName: "speechCloseButton"
                Layout.alignment: Qt.AlignTop
                onClicked: view.closed()
            }
        }

        Repeater {
            model: [
                { id: "thisComputer", service: false, symbol: "desktopcomputer",
                  title: qsTr("On this computer (English)") },
                { id: "speechService", service: true, symbol: "cloud",
                  title: qsTr("Speech service with your key") }
            ]
            BadgeRow {
                required property var modelData
                objectName: "recognition_" + modelData.id
                Layout.fillWidth: true
                text: modelData.title
                symbol: modelData.symbol
                readonly property bool chosen: view.speech.usesService === modelData.service
                tint: chosen ? Theme.accent : Theme.textSecondary
                trailingSymbol: chosen ? "checkmark" : ""
                trailingColor: Theme.accent
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: chosen
                onClicked: view.speech.usesService = modelData.service
            }
        }

        ColumnLayout {
            id: voiceSection
            objectName: "voiceSection"
            readonly property VoiceEnrolment voice: view.speech.voice
            readonly property bool idle: voice !== null && voice.stage === VoiceEnrolment.Idle
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.topMargin: 12
            visible: !view.speech.usesService && voice !== null
            spacing: 8
            Label {
                text: qsTr("Your voice")
                font: Theme.plexFont(13, Font.DemiBold)
                color: Theme.textPrimary
            }
            Label {
                objectName: "voiceState"
                Layout.fillWidth: true
                visible: voiceSection.idle
                text: voiceSection.voice !== null && voiceSection.voice.isAdapted
                      ? qsTr("Recognition on this computer is adapted to your voice.")
                      : qsTr("Read %1 short sentences, about two minutes, so that this computer recognises your voice and microphone better.")
                            .arg(voiceSection.voice !== null ? voiceSection.voice.count : 0)
                font: Theme.plexFont(12)
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            RowLayout {
                visible: voiceSection.idle
                spacing: 10
                SheetButton {
                    objectName: "improveVoiceButton"
                    text: qsTr("Improve recognition of my voice")
                    onClicked: voiceSection.voice.begin()
                }
                SheetButton {
                    objectName: "forgetVoiceButton"
                    visible: voiceSection.voice !== null && voiceSection.voice.isAdapted
                    text: qsTr("Forget my voice")
                    onClicked: voiceSection.voice.forget()
                }
            }
            Loader {
                Layout.fillWidth: true
                active: voiceSection.voice !== null && !voiceSection.idle
                sourceComponent: VoiceEnrolmentPanel {
                    voice: voiceSection.voice
                }
            }
        }

        Divider {
            Layout.fillWidth: true
            Layout.topMargin: 8
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 22
            spacing: 10
            Label {
                text: view.speech.hasKey ? qsTr("A key is kept in your keyring. Paste another to replace it.")
                                         : qsTr("Speech service key")
                font: Theme.plexFont(13, Font.DemiBold)
                color: Theme.textPrimary
                Layout.fillWidth: true
                wrapMode: Text.Wrap
            }
            TextField {
                id: keyField
                objectName: "speechKeyField"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                placeholderText: qsTr("Paste your key")
                text: view.speech.keyDraft
                onTextEdited: view.speech.keyDraft = text
                onAccepted: view.speech.checkKey()
                font: Theme.plexFont(13)
                color: Theme.textPrimary
                Accessible.name: qsTr("Speech service key")
                background: Rectangle {
                    radius: 9
                    color: Theme.background
                    border.width: 1
                    border.color: keyField.activeFocus ? Theme.accent : Theme.controlBorder
                }
            }
            Label {
                objectName: "speechCheckMessage"
                Layout.fillWidth: true
                visible: text !== ""
                text: view.speech.checkMessage
                font: Theme.plexFont(12, Font.Medium)
                color: view.speech.checkState === SpeechServiceSettings.Works ? Theme.hex("#16A34A")
                     : view.speech.checkState === SpeechServiceSettings.Checking ? Theme.textSecondary
                     : Theme.hex("#EF4444")
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "speechNote"
                Layout.fillWidth: true
                visible: text !== ""
                text: view.speech.note
                font: Theme.plexFont(12)
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.bottomMargin: 18
            spacing: 10
            SheetButton {
                objectName: "removeKeyButton"
                visible: view.speech.hasKey
                text: qsTr("Remove key")
                onClicked: view.speech.removeKey()
            }
            Item {
                Layout.fillWidth: true
            }
            SheetButton {
                objectName: "checkKeyButton"
                text: qsTr("Check key")
                prominent: true
                enabled: keyField.text.length > 0 && view.speech.checkState !== SpeechServiceSettings.Checking
                opacity: enabled ? 1 : 0.5
                onClicked: view.speech.checkKey()
            }
        }
    }
}
