#include "audio_panel.h"

#include "domain/logging.h"
#include "domain/transcription_stream.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"

#include <algorithm>

namespace lexavo {

namespace {

// The drawn peak falls this much of the scale per tick, about 36 dB a second, as meters do.
constexpr double peakFallPerTick = 0.03;
// Windows not yet drawn beyond this are skipped, so the meter never lags the sound.
constexpr qsizetype maxBacklog = 2;

QVariantList toVariants(const QList<AudioDeviceRow> &rows) {
    QVariantList list;
    for (const AudioDeviceRow &row : rows)
        list.append(row.toVariant());
    return list;
}

} // namespace

AudioPanel::AudioPanel(UserSettings &settings, PreferenceStore &store, TranscriptionStream *stream,
                       std::unique_ptr<AudioDeviceDirectory> directory, const Timing &timing,
                       QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_store(store)
    , m_stream(stream)
    , m_directory(std::move(directory))
    , m_silence(timing.silenceWarning) {
    m_choice = {readText(store, setting::audioInput), readText(store, setting::audioOutput),
                readText(store, setting::audioInputLabel),
                readText(store, setting::audioOutputLabel)};
    if (m_stream) {
        m_stream->setAudioDevices(m_choice);
        m_stream->levelMeter().setEnabled(false); // measured only while a session shows it
    }
    m_meterTimer.setInterval(timing.levelTick);
    connect(&m_meterTimer, &QTimer::timeout, this, &AudioPanel::readMeter);
    connect(&m_settings, &UserSettings::audioSourceChanged, this, [this] {
        emit sourceChanged();
        if (m_isPreviewing) {
            m_isPreviewing = false; // what is previewed changes with the source
            updatePreview();
        }
    });
}

AudioPanel::~AudioPanel() {
    if (m_directory) {
        m_directory->stopPreview();
        m_directory->unwatch();
    }
}

QVariantList AudioPanel::inputRows() const {
    return toVariants(audioDeviceRows(m_devices.inputs, m_devices.defaultInput, m_choice.input,
                                      m_choice.inputLabel));
}

QVariantList AudioPanel::outputRows() const {
    return toVariants(audioDeviceRows(m_devices.outputs, m_devices.defaultOutput, m_choice.output,
                                      m_choice.outputLabel));
}

bool AudioPanel::usesInput() const {
    return m_settings.audioSource() != AudioSource::System;
}

bool AudioPanel::usesOutput() const {
    return m_settings.audioSource() != AudioSource::Mic;
}

void AudioPanel::openList() {
    if (m_isListOpen)
        return;
    m_isListOpen = true;
    emit isListOpenChanged();
    updateWatching();
    updatePreview();
}

void AudioPanel::closeList() {
    if (!m_isListOpen)
        return;
    m_isListOpen = false;
    emit isListOpenChanged();
    updatePreview();
    updateWatching();
}

void AudioPanel::chooseInput(const QString &id) {
    m_choice.input = id;
    m_choice.inputLabel =
        id.isEmpty() ? QString() : AudioDeviceList::describe(m_devices.inputs, id);
    writeSettingText(m_store, setting::audioInput, m_choice.input);
    writeSettingText(m_store, setting::audioInputLabel, m_choice.inputLabel);
    applyChoice();
}

void AudioPanel::chooseOutput(const QString &id) {
    m_choice.output = id;
    m_choice.outputLabel =
        id.isEmpty() ? QString() : AudioDeviceList::describe(m_devices.outputs, id);
    writeSettingText(m_store, setting::audioOutput, m_choice.output);
    writeSettingText(m_store, setting::audioOutputLabel, m_choice.outputLabel);
    applyChoice();
}

void AudioPanel::applyChoice() {
    qCInfo(lcSession) << "audio devices chosen:"
                      << (m_choice.input.isEmpty() ? "default input" : "chosen input") << "and"
                      << (m_choice.output.isEmpty() ? "default output" : "chosen output");
    if (m_stream)
        m_stream->setAudioDevices(m_choice); // a running session moves to them
    emit rowsChanged();
    if (m_isPreviewing) {
        m_isPreviewing = false;
        updatePreview();
    }
}

void AudioPanel::sessionStarted() {
    m_isSessionRunning = true;
    if (m_stream) {
        m_stream->levelMeter().setEnabled(true);
        m_stream->levelMeter().skipToNow();
    }
    if (m_silence.isSilent()) {
        m_silence.reset();
        emit hearsNothingChanged();
    }
    m_silence.reset();
    updatePreview();
    updateWatching();
    emit isMeteringChanged();
}

void AudioPanel::sessionStopped() {
    if (!m_isSessionRunning)
        return;
    m_isSessionRunning = false;
    if (m_stream)
        m_stream->levelMeter().setEnabled(false);
    if (m_silence.isSilent()) {
        m_silence.reset();
        emit hearsNothingChanged();
    }
    updatePreview();
    updateWatching();
    emit isMeteringChanged();
}

// The list follows the devices while it is open, and during a session, whose banners name them.
void AudioPanel::updateWatching() {
    const bool watch = m_directory && (m_isListOpen || m_isSessionRunning);
    if (watch == m_isWatching)
        return;
    m_isWatching = watch;
    if (watch)
        m_directory->watch([self = QPointer<AudioPanel>(this)](const AudioDeviceList &devices) {
            if (self)
                self->setDevices(devices);
        });
    else
        m_directory->unwatch();
}

// A preview only while the list is open outside a session: a session's own capture is what
// the meter shows then.
void AudioPanel::updatePreview() {
    const bool preview = m_directory && m_isListOpen && !m_isSessionRunning;
    if (preview && !m_isPreviewing) {
        m_previewMeter.skipToNow();
        m_directory->startPreview(m_settings.audioSource(), m_choice, m_previewMeter);
    } else if (!preview && m_isPreviewing) {
        m_directory->stopPreview();
    }
    const bool wasMetering = isMetering();
    m_isPreviewing = preview;
    if (isMetering())
        m_meterTimer.start();
    else {
        m_meterTimer.stop();
        setLevel(0, 0);
    }
    if (wasMetering != isMetering())
        emit isMeteringChanged();
}

void AudioPanel::setDevices(const AudioDeviceList &devices) {
    if (devices == m_devices)
        return;
    m_devices = devices;
    // A device renamed by the user keeps its stable name; remember what it is called now.
    for (auto [name, label, list, key] :
         {std::tuple{&m_choice.input, &m_choice.inputLabel, &m_devices.inputs,
                     &setting::audioInputLabel},
          std::tuple{&m_choice.output, &m_choice.outputLabel, &m_devices.outputs,
                     &setting::audioOutputLabel}}) {
        const QString now = name->isEmpty() ? QString() : AudioDeviceList::describe(*list, *name);
        if (!now.isEmpty() && now != *label) {
            *label = now;
            writeSettingText(m_store, *key, now);
        }
    }
    emit rowsChanged();
}

void AudioPanel::readMeter() {
    LevelMeter *meter = m_isSessionRunning && m_stream ? &m_stream->levelMeter()
                        : m_isPreviewing               ? &m_previewMeter
                                                       : nullptr;
    if (!meter)
        return;
    const QList<AudioLevel> windows = meter->takeNew();
    if (m_isSessionRunning) {
        if (const std::optional<bool> silent = m_silence.observe(windows)) {
            emit hearsNothingChanged();
            if (*silent) {
                qCInfo(lcSession) << "the capture hears nothing";
                emit silenceNoticed(silenceText());
            } else {
                emit soundReturned();
            }
        }
    }
    // Buffers bring two windows at a time; drawing the loudest of what arrived keeps short
    // sounds, and the fall between buffers keeps the bars moving.
    double peak = std::max(0.0, m_peak - peakFallPerTick);
    double rms = std::max(0.0, m_rms - 2 * peakFallPerTick);
    const qsizetype from = std::max<qsizetype>(0, windows.size() - maxBacklog);
    for (qsizetype i = from; i < windows.size(); ++i) {
        peak = std::max(peak, scaled(windows[i].peak));
        rms = std::max(rms, scaled(windows[i].rms));
    }
    setLevel(peak, rms);
}

void AudioPanel::setLevel(double peak, double rms) {
    if (peak == m_peak && rms == m_rms)
        return;
    m_peak = peak;
    m_rms = rms;
    emit levelChanged();
}

double AudioPanel::scaled(float linear) {
    const double db = AudioLevel::toDb(linear);
    return std::clamp((db - scaleBottomDb) / -scaleBottomDb, 0.0, 1.0);
}

QString AudioPanel::inputTitle() const {
    const QString title =
        recordingDeviceTitle(m_devices.inputs, m_devices.defaultInput, m_choice.input);
    if (!title.isEmpty())
        return title;
    return m_choice.input.isEmpty() ? tr("the default microphone") : m_choice.inputLabel;
}

QString AudioPanel::outputTitle() const {
    const QString title =
        recordingDeviceTitle(m_devices.outputs, m_devices.defaultOutput, m_choice.output);
    if (!title.isEmpty())
        return title;
    return m_choice.output.isEmpty() ? tr("the default output") : m_choice.outputLabel;
}

QString AudioPanel::silenceText() const {
    switch (m_settings.audioSource()) {
    case AudioSource::System:
        return tr("Nothing is heard from “%1”. Check that it is the output that plays the sound "
                  "and that it is not muted.")
            .arg(outputTitle());
    case AudioSource::Both:
        return tr("Nothing is heard from “%1” or “%2”. Check that they are the right devices and "
                  "that they are not muted.")
            .arg(inputTitle(), outputTitle());
    case AudioSource::Mic:
        break;
    }
    return tr("Nothing is heard from “%1”. Check that it is the microphone you use and that it "
              "is not muted.")
        .arg(inputTitle());
}

} // namespace lexavo
