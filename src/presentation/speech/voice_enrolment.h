#pragma once

#include "domain/audio_devices.h"
#include "domain/level_meter.h"
#include "domain/speech_recorder.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>
#include <mutex>

namespace lexavo {

/// "Improve recognition of my voice": the person reads a fixed set of sentences one at a time
/// into the chosen microphone, may record any of them again, and then this computer's speech
/// model is adapted to their voice by a helper process (lexavo-voice-adapt). Only a finished
/// adaptation replaces the stored transform; cancelling at any point leaves the one there was,
/// and no recording survives: they are kept in a private folder that goes with the enrolment.
class VoiceEnrolment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the voice enrolment.")
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    /// The sentence shown, from 0, and how many there are.
    Q_PROPERTY(int index READ index NOTIFY sentenceChanged)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QString sentence READ sentence NOTIFY sentenceChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingChanged)
    /// The sentence shown has a usable recording.
    Q_PROPERTY(bool hasRecording READ hasRecording NOTIFY recordingChanged)
    /// The microphone's level while recording: 0 at -60 dBFS and below, 1 at full scale.
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    /// From 0 to 1: the sentences recorded while reading, the adaptation while adapting.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    /// What went wrong, or a hint about the last recording; empty when there is nothing to say.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    /// The speech model is adapted to this person's voice.
    Q_PROPERTY(bool isAdapted READ isAdapted NOTIFY adaptedChanged)

public:
    enum class Stage { Idle, Reading, Adapting, Finished, Failed };
    Q_ENUM(Stage)

    struct Settings {
        /// Where the finished transform is kept (the server reads it from there).
        QString transformFile;
        /// Where the private working folder is made while the model is adapted.
        QString workParent;
        /// lexavo-voice-adapt.
        QString helper;
        QStringList sentences;
    };

    VoiceEnrolment(Settings settings, std::unique_ptr<SpeechRecorder> recorder,
                   std::function<AudioDeviceChoice()> devices, QObject *parent = nullptr);
    ~VoiceEnrolment() override;

    Stage stage() const { return m_stage; }
    int index() const { return m_index; }
    int count() const { return int(m_settings.sentences.size()); }
    QString sentence() const;
    bool isRecording() const { return m_isRecording; }
    bool hasRecording() const;
    double level() const { return m_level; }
    double progress() const { return m_progress; }
    QString message() const { return m_message; }
    bool isAdapted() const;
    QString transformFile() const { return m_settings.transformFile; }

    /// Starts reading from the first sentence, without recordings.
    Q_INVOKABLE void begin();
    /// Records the sentence shown, replacing its recording if it had one.
    Q_INVOKABLE void record();
    /// Ends the recording; one without enough speech is not kept and `message` says so.
    Q_INVOKABLE void stopRecording();
    /// Goes to the previous sentence, to record it again.
    Q_INVOKABLE void back();
    /// Goes to the next sentence; after the last one the model is adapted.
    Q_INVOKABLE void next();
    /// Drops whatever is under way: the recordings, the adaptation and its folder.
    Q_INVOKABLE void cancel();
    /// Forgets the voice: the model is used as it is from the next session on.
    Q_INVOKABLE void forget();

signals:
    void stageChanged();
    void sentenceChanged();
    void recordingChanged();
    void levelChanged();
    void progressChanged();
    void messageChanged();
    void adaptedChanged();

private:
    void setStage(Stage stage);
    void setMessage(const QString &message);
    void setProgress(double progress);
    void readLevel();
    void adapt();
    void readHelper();
    void helperFinished(int exitCode, QProcess::ExitStatus status);
    bool keepTransform(QString *error);
    void endAdaptation();

    const Settings m_settings;
    std::unique_ptr<SpeechRecorder> m_recorder;
    const std::function<AudioDeviceChoice()> m_devices;
    Stage m_stage = Stage::Idle;
    int m_index = 0;
    QList<QByteArray> m_takes;
    bool m_isRecording = false;
    double m_level = 0;
    double m_progress = 0;
    QString m_message;

    // Filled on the capture thread.
    std::mutex m_mutex;
    QByteArray m_recording;
    LevelMeter m_meter;
    QTimer m_levelTimer;

    std::unique_ptr<QTemporaryDir> m_work;
    QProcess *m_process = nullptr;
    QByteArray m_helperOutput;
    QString m_helperError;
    bool m_helperDone = false;
};

} // namespace lexavo
