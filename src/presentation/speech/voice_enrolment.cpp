#include "voice_enrolment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace lexavo {

namespace {

constexpr int sampleRate = LevelMeter::sampleRate;
// The adaptation tool takes recordings of up to 30 s; a sentence takes a few.
constexpr qsizetype longestTake = 30 * sampleRate * 2;
// A take shorter than this, or never louder than this, holds no sentence.
constexpr qsizetype shortestTake = sampleRate * 2; // one second
constexpr int quietestPeak = 600;                  // about -35 dBFS
constexpr double meterBottomDb = -60;

int peakOf(const QByteArray &pcm16) {
    int peak = 0;
    const auto *samples = reinterpret_cast<const uchar *>(pcm16.constData());
    for (qsizetype at = 0; at + 1 < pcm16.size(); at += 2)
        peak = std::max(peak, std::abs(int(qint16(samples[at] | (samples[at + 1] << 8)))));
    return peak;
}

} // namespace

VoiceEnrolment::VoiceEnrolment(Settings settings, std::unique_ptr<SpeechRecorder> recorder,
                               std::function<AudioDeviceChoice()> devices, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_recorder(std::move(recorder))
    , m_devices(std::move(devices)) {
    m_levelTimer.setInterval(50);
    connect(&m_levelTimer, &QTimer::timeout, this, &VoiceEnrolment::readLevel);
}

VoiceEnrolment::~VoiceEnrolment() {
    cancel();
}

QString VoiceEnrolment::sentence() const {
    return m_stage == Stage::Reading ? m_settings.sentences.value(m_index) : QString();
}

bool VoiceEnrolment::hasRecording() const {
    return m_index < m_takes.size() && !m_takes.at(m_index).isEmpty();
}

bool VoiceEnrolment::isAdapted() const {
    return QFileInfo::exists(m_settings.transformFile);
}

void VoiceEnrolment::begin() {
    cancel();
    if (m_settings.sentences.isEmpty())
        return;
    m_takes = QList<QByteArray>(m_settings.sentences.size());
    m_index = 0;
    setProgress(0);
    setStage(Stage::Reading);
    emit sentenceChanged();
    emit recordingChanged();
}

void VoiceEnrolment::record() {
    if (m_stage != Stage::Reading || m_isRecording)
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_recording.clear();
    }
    m_meter.restartWindow();
    m_meter.skipToNow();
    const bool started =
        m_recorder && m_recorder->start(m_devices ? m_devices() : AudioDeviceChoice{},
                                        [this](QByteArrayView pcm16) {
                                            const std::lock_guard lock(m_mutex);
                                            if (m_recording.size() < longestTake)
                                                m_recording.append(pcm16);
                                            m_meter.add(pcm16);
                                        });
    if (!started) {
        setMessage(tr("No microphone can be recorded. Choose one in the audio list."));
        return;
    }
    setMessage({});
    m_isRecording = true;
    m_levelTimer.start();
    emit recordingChanged();
}

void VoiceEnrolment::stopRecording() {
    if (!m_isRecording)
        return;
    m_recorder->stop();
    m_levelTimer.stop();
    m_isRecording = false;
    m_level = 0;
    emit levelChanged();
    QByteArray take;
    {
        const std::lock_guard lock(m_mutex);
        take = std::exchange(m_recording, {});
    }
    if (take.size() < shortestTake || peakOf(take) < quietestPeak) {
        m_takes[m_index].clear();
        setMessage(tr("That was too short or too quiet. Check the microphone and read the "
                      "sentence again."));
    } else {
        m_takes[m_index] = take;
        if (take.size() >= longestTake)
            setMessage(tr("The recording stopped after 30 seconds; read at your normal pace."));
    }
    const auto recorded = std::count_if(m_takes.cbegin(), m_takes.cend(),
                                        [](const QByteArray &each) { return !each.isEmpty(); });
    setProgress(double(recorded) / double(m_takes.size()));
    emit recordingChanged();
}

void VoiceEnrolment::back() {
    if (m_stage != Stage::Reading || m_isRecording || m_index == 0)
        return;
    --m_index;
    setMessage({});
    emit sentenceChanged();
    emit recordingChanged();
}

void VoiceEnrolment::next() {
    if (m_stage != Stage::Reading || m_isRecording)
        return;
    if (!hasRecording()) {
        setMessage(tr("Record the sentence first."));
        return;
    }
    setMessage({});
    if (m_index + 1 < count()) {
        ++m_index;
        emit sentenceChanged();
        emit recordingChanged();
        return;
    }
    adapt();
}

void VoiceEnrolment::cancel() {
    if (m_isRecording) {
        m_recorder->stop();
        m_levelTimer.stop();
        m_isRecording = false;
        emit recordingChanged();
    }
    endAdaptation();
    m_takes.clear();
    m_index = 0;
    setMessage({});
    setProgress(0);
    setStage(Stage::Idle);
    emit sentenceChanged();
}

void VoiceEnrolment::forget() {
    if (isAdapted() && !QFile::remove(m_settings.transformFile)) {
        setMessage(tr("Your voice could not be forgotten: %1 cannot be removed.")
                       .arg(m_settings.transformFile));
        return;
    }
    emit adaptedChanged();
}

void VoiceEnrolment::setStage(Stage stage) {
    if (stage == m_stage)
        return;
    m_stage = stage;
    emit stageChanged();
}

void VoiceEnrolment::setMessage(const QString &message) {
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged();
}

void VoiceEnrolment::setProgress(double progress) {
    if (qFuzzyCompare(progress + 1, m_progress + 1))
        return;
    m_progress = progress;
    emit progressChanged();
}

void VoiceEnrolment::readLevel() {
    const QList<AudioLevel> levels = m_meter.takeNew();
    if (levels.isEmpty())
        return;
    const double db = AudioLevel::toDb(levels.last().peak);
    m_level = std::clamp((db - meterBottomDb) / -meterBottomDb, 0.0, 1.0);
    emit levelChanged();
}

void VoiceEnrolment::adapt() {
    QDir().mkpath(m_settings.workParent);
    // QTemporaryDir makes it readable by this user only.
    m_work =
        std::make_unique<QTemporaryDir>(m_settings.workParent + QStringLiteral("/voice-XXXXXX"));
    bool written = m_work->isValid();
    QByteArray manifest;
    for (qsizetype i = 0; written && i < m_takes.size(); ++i) {
        const QString name = QStringLiteral("%1.raw").arg(i + 1, 2, 10, QLatin1Char('0'));
        QFile file(m_work->filePath(name));
        written =
            file.open(QIODevice::WriteOnly) && file.write(m_takes.at(i)) == m_takes.at(i).size();
        manifest += name.toUtf8() + '\t' + m_settings.sentences.at(i).toUtf8() + '\n';
    }
    QFile list(m_work ? m_work->filePath(QStringLiteral("recordings.txt")) : QString());
    written = written && list.open(QIODevice::WriteOnly) && list.write(manifest) == manifest.size();
    list.close();
    // The recordings are in the folder now, or lost with it.
    m_takes.clear();
    if (!written) {
        endAdaptation();
        setMessage(tr("The recordings could not be stored for the adaptation."));
        setStage(Stage::Failed);
        return;
    }
    m_helperOutput.clear();
    m_helperError.clear();
    m_helperDone = false;
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Its own process group holds the helper and the training tools it starts, so that stopping
    // it reaches them all.
    m_process->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(m_process, &QProcess::readyReadStandardOutput, this, &VoiceEnrolment::readHelper);
    connect(m_process, &QProcess::finished, this, &VoiceEnrolment::helperFinished);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        endAdaptation();
        setMessage(tr("The voice adaptation tool (lexavo-voice-adapt) could not be started."));
        setStage(Stage::Failed);
    });
    setProgress(0);
    setStage(Stage::Adapting);
    emit sentenceChanged();
    m_process->start(m_settings.helper, {m_work->path()});
}

void VoiceEnrolment::readHelper() {
    m_helperOutput += m_process->readAllStandardOutput();
    qsizetype end;
    while ((end = m_helperOutput.indexOf('\n')) >= 0) {
        const QByteArray line = m_helperOutput.left(end).trimmed();
        m_helperOutput.remove(0, end + 1);
        if (line.startsWith("progress ")) {
            bool ok = false;
            const double fraction = line.mid(9).toDouble(&ok);
            if (ok && fraction >= 0 && fraction <= 1)
                setProgress(fraction);
        } else if (line.startsWith("error ")) {
            m_helperError = QString::fromUtf8(line.mid(6)).left(500);
        } else if (line == "done") {
            m_helperDone = true;
        }
    }
}

void VoiceEnrolment::helperFinished(int exitCode, QProcess::ExitStatus status) {
    readHelper();
    QString error;
    const bool ok =
        status == QProcess::NormalExit && exitCode == 0 && m_helperDone && keepTransform(&error);
    if (!ok && error.isEmpty())
        error =
            m_helperError.isEmpty() ? tr("The adaptation stopped unexpectedly.") : m_helperError;
    endAdaptation();
    if (!ok) {
        setMessage(tr("Your voice could not be learnt: %1").arg(error));
        setStage(Stage::Failed);
        return;
    }
    setProgress(1);
    setStage(Stage::Finished);
    emit adaptedChanged();
}

// The finished transform replaces the stored one whole, readable by this user only.
bool VoiceEnrolment::keepTransform(QString *error) {
    QFile made(m_work->filePath(QStringLiteral("voice.transform")));
    if (!made.open(QIODevice::ReadOnly) || made.size() > 1024 * 1024) {
        *error = tr("the adaptation left no result.");
        return false;
    }
    const QByteArray contents = made.readAll();
    QDir().mkpath(QFileInfo(m_settings.transformFile).absolutePath());
    QSaveFile kept(m_settings.transformFile);
    if (!kept.open(QIODevice::WriteOnly) || ::fchmod(kept.handle(), S_IRUSR | S_IWUSR) != 0 ||
        kept.write(contents) != contents.size() || !kept.commit()) {
        *error = tr("%1 cannot be written.").arg(m_settings.transformFile);
        return false;
    }
    return true;
}

void VoiceEnrolment::endAdaptation() {
    if (m_process) {
        m_process->disconnect(this);
        if (const qint64 group = m_process->processId(); group > 0) {
            ::kill(pid_t(-group), SIGKILL);
            m_process->waitForFinished(5000);
            // The tools it started may still be writing into the folder until they are gone too.
            QDeadlineTimer deadline(5000);
            while (::kill(pid_t(-group), 0) == 0 && !deadline.hasExpired())
                QThread::msleep(10);
        }
        m_process->deleteLater();
        m_process = nullptr;
    }
    m_work.reset();
}

} // namespace lexavo
