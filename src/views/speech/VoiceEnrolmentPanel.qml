pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lexavo

// "Improve recognition of my voice": one sentence at a time with the microphone's level, then
// the adaptation's progress. The enrolment object decides every step.
ColumnLayout {
    id: panel
    required property VoiceEnrolment voice

    spacing: 12

    readonly property bool reading: voice.stage === VoiceEnrolment.Reading
    readonly property bool adapting: voice.stage === VoiceEnrolment.Adapting

    Label {
        Layout.fillWidth: true
        text: panel.reading ? qsTr("Sentence %1 of %2").arg(panel.voice.index + 1).arg(panel.voice.count)
            : panel.adapting ? qsTr("Learning your voice…")
            : panel.voice.stage === VoiceEnrolment.Finished
                ? qsTr("Done. Sessions on this computer now use what was learnt of your voice.")
                : qsTr("Your voice could not be learnt.")
        font: Theme.plexFont(13, Font.DemiBold)
        color: Theme.textPrimary
        wrapMode: Text.Wrap
    }
    Label {
        objectName: "enrolmentSentence"
        Layout.fillWidth: true
        visible: panel.reading
        text: panel.voice.sentence
        font: Theme.plexFont(20, Font.Medium)
        color: Theme.textPrimary
        wrapMode: Text.Wrap
    }
    LevelMeterBar {
        Layout.fillWidth: true
        visible: panel.reading
        peak: panel.voice.level
        rms: panel.voice.level
    }
    ProgressBar {
        objectName: "enrolmentProgress"
        Layout.fillWidth: true
        from: 0
        to: 1
        value: panel.voice.progress
        Accessible.name: panel.adapting ? qsTr("Adaptation progress") : qsTr("Sentences recorded")
    }
    Label {
        objectName: "enrolmentMessage"
        Layout.fillWidth: true
        visible: text !== ""
        text: panel.voice.message
        font: Theme.plexFont(12, Font.Medium)
        color: panel.voice.stage === VoiceEnrolment.Failed ? Theme.danger : Theme.textSecondary
        wrapMode: Text.Wrap
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        SheetButton {
            objectName: "enrolmentCancel"
            text: panel.reading || panel.adapting ? qsTr("Cancel") : qsTr("Close")
            onClicked: panel.voice.cancel()
        }
        Item {
            Layout.fillWidth: true
        }
        SheetButton {
            objectName: "enrolmentBack"
            visible: panel.reading && panel.voice.index > 0
            enabled: !panel.voice.isRecording
            text: qsTr("Back")
            onClicked: panel.voice.back()
        }
        SheetButton {
            objectName: "enrolmentRecord"
            visible: panel.reading
            text: panel.voice.isRecording ? qsTr("Stop")
                : panel.voice.hasRecording ? qsTr("Record again") : qsTr("Record")
            onClicked: panel.voice.isRecording ? panel.voice.stopRecording() : panel.voice.record()
        }
        SheetButton {
            objectName: "enrolmentNext"
            visible: panel.reading
            prominent: true
            enabled: panel.voice.hasRecording && !panel.voice.isRecording
            opacity: enabled ? 1 : 0.5
            text: panel.voice.index + 1 < panel.voice.count ? qsTr("Next") : qsTr("Finish")
            onClicked: panel.voice.next()
        }
        SheetButton {
            objectName: "enrolmentRetry"
            visible: panel.voice.stage === VoiceEnrolment.Failed
            prominent: true
            text: qsTr("Try again")
            onClicked: panel.voice.begin()
        }
    }
}
