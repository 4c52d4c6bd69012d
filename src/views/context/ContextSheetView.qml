import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// The custom context and the translation prompt, edited as drafts and written only on Save.
SheetCard {
    id: view
    required property UserSettings settings
    /// Whether the workspace shows the sheet; it closes it on `closed`.
    property bool shown: false
    /// Sessions are recognised on this computer rather than through a speech service.
    property bool recognisesHere: false
    property bool sessionRunning: false

    signal closed()

    title: qsTr("Context")
    maxWidth: 540
    onDismissRequested: draft.cancel()

    ContextSheetDraft {
        id: draft
        settings: view.settings
        recognisesHere: view.recognisesHere
        sessionRunning: view.sessionRunning
        onClosed: view.closed()
    }
    // Reopened while still fading out, the sheet starts again from the stored texts.
    onShownChanged: {
        if (shown) {
            draft.load()
            view.forceActiveFocus()
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            Layout.topMargin: Units.wideMargin
            Layout.bottomMargin: 20
            spacing: Units.spacing
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Units.smallSpacing
                Label {
                    text: qsTr("Context")
                    font: Theme.plexFont(22, Font.Bold)
                    color: Theme.textPrimary
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Context helps captioning recognise domain-specific terms.")
                    font: Theme.plexFont(13)
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            CloseButton {
                objectName: "contextCloseButton"
                Layout.alignment: Qt.AlignTop
                onClicked: draft.cancel()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            Layout.bottomMargin: Units.largeMargin
            spacing: Units.mediumSpacing
            RowLayout {
                Layout.fillWidth: true
                spacing: Units.mediumSpacing
                Label {
                    text: qsTr("Custom Context")
                    font: Theme.plexFont(15, Font.DemiBold)
                    color: Theme.textPrimary
                }
                Label {
                    objectName: "modelTag"
                    text: draft.modelTag
                    leftPadding: 8
                    rightPadding: 8
                    topPadding: 3
                    bottomPadding: 3
                    font.family: Theme.plexFont(10, Font.Bold).family
                    font.pixelSize: 10
                    font.weight: Font.Bold
                    font.letterSpacing: 0.6
                    color: Theme.accent
                    Accessible.name: qsTr("Model %1").arg(text)
                    background: Rectangle {
                        radius: height / 2
                        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
                        border.width: 1
                        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.3)
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "contextCounter"
                    text: draft.counterText
                    font: Theme.plexFont(12, Font.Medium)
                    color: draft.isOverLimit ? Theme.hex("#EF4444") : Theme.textSecondary
                    Accessible.name: qsTr("%1 of %2 characters").arg(draft.contextLength).arg(draft.contextLimit)
                }
            }
            SheetTextEditor {
                objectName: "contextEditor"
                Layout.fillWidth: true
                Layout.preferredHeight: 130
                text: draft.draftContext
                placeholder: qsTr("Prilosec, Celebrex, Xanax, cardiology, stents...")
                accessibleName: qsTr("Custom Context")
                onEdited: text => draft.draftContext = text
            }
            Label {
                objectName: "contextTermsNote"
                Layout.fillWidth: true
                text: draft.termsNote
                font: Theme.plexFont(12)
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }

        Divider {
            Layout.fillWidth: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            Layout.topMargin: 18
            Layout.bottomMargin: 6
            spacing: Units.mediumSpacing
            Label {
                text: qsTr("Default Translation Prompt")
                font: Theme.plexFont(15, Font.DemiBold)
                color: Theme.textPrimary
            }
            SheetTextEditor {
                objectName: "promptEditor"
                Layout.fillWidth: true
                Layout.preferredHeight: 110
                text: draft.draftPrompt
                accessibleName: qsTr("Default Translation Prompt")
                onEdited: text => draft.draftPrompt = text
            }
            Label {
                objectName: "promptNote"
                Layout.fillWidth: true
                text: draft.promptNote
                font: Theme.plexFont(12)
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Units.wideMargin
            Layout.rightMargin: Units.wideMargin
            Layout.topMargin: Units.largeMargin
            Layout.bottomMargin: Units.largeMargin
            spacing: Units.mediumSpacing
            Label {
                objectName: "contextSavingNote"
                Layout.fillWidth: true
                visible: text !== ""
                text: draft.savingNote
                font: Theme.plexFont(12)
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Item {
                Layout.fillWidth: true
                visible: !draft.savingNote
            }
            SheetButton {
                objectName: "contextCancelButton"
                text: qsTr("Cancel")
                onClicked: draft.cancel()
            }
            SheetButton {
                objectName: "contextSaveButton"
                text: qsTr("Save")
                prominent: true
                horizontalPadding: Units.wideMargin
                onClicked: draft.save()
            }
        }
    }
}
