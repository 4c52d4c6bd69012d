#pragma once

#include "audio_device_rows.h"
#include "domain/audio_devices.h"
#include "domain/level_meter.h"
#include "domain/timing.h"
#include "silence_watch.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>

namespace lexavo {

class PreferenceStore;
class TranscriptionStream;
class UserSettings;

/// The audio section's logic: the microphones and outputs to choose from, the remembered
/// choice, the level meter of what is captured and the notice that nothing is heard. The meter
/// reads the session's capture while a session runs, else, while the device list is open, a
/// preview capture of the chosen devices.
class AudioPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each view model has its audio panel.")
    /// Maps with id, title, detail, isSelected, isConnected; "System default" first.
    Q_PROPERTY(QVariantList inputRows READ inputRows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList outputRows READ outputRows NOTIFY rowsChanged)
    /// Which lists the current audio source uses.
    Q_PROPERTY(bool usesInput READ usesInput NOTIFY sourceChanged)
    Q_PROPERTY(bool usesOutput READ usesOutput NOTIFY sourceChanged)
    Q_PROPERTY(bool isListOpen READ isListOpen NOTIFY isListOpenChanged)
    /// The meter has something to show: a session runs, or the list previews a device.
    Q_PROPERTY(bool isMetering READ isMetering NOTIFY isMeteringChanged)
    /// Peak and RMS for drawing: 0 at the bottom of the scale (-60 dBFS and below), 1 at full
    /// scale. The peak falls back slowly, as meters do, so short sounds stay visible.
    Q_PROPERTY(double peak READ peak NOTIFY levelChanged)
    Q_PROPERTY(double rms READ rms NOTIFY levelChanged)
    /// The session's audio has stayed below the silence level for the warning time.
    Q_PROPERTY(bool hearsNothing READ hearsNothing NOTIFY hearsNothingChanged)

public:
    /// The scale the meter draws, in dBFS: its bottom, and where a bar reaches the top.
    static constexpr double scaleBottomDb = -60;

    AudioPanel(UserSettings &settings, PreferenceStore &store, TranscriptionStream *stream,
               std::unique_ptr<AudioDeviceDirectory> directory, const Timing &timing,
               QObject *parent = nullptr);
    ~AudioPanel() override;

    QVariantList inputRows() const;
    QVariantList outputRows() const;
    bool usesInput() const;
    bool usesOutput() const;
    bool isListOpen() const { return m_isListOpen; }
    bool isMetering() const { return m_isSessionRunning || m_isPreviewing; }
    double peak() const { return m_peak; }
    double rms() const { return m_rms; }
    bool hearsNothing() const { return m_silence.isSilent(); }
    const AudioDeviceChoice &choice() const { return m_choice; }
    const AudioDeviceList &devices() const { return m_devices; }

    /// The device list opens: it follows the devices and previews the choice on the meter.
    Q_INVOKABLE void openList();
    Q_INVOKABLE void closeList();
    /// Remembers a device by its row id (empty: the default); a running session moves to it.
    Q_INVOKABLE void chooseInput(const QString &id);
    Q_INVOKABLE void chooseOutput(const QString &id);

    /// Called by the view model when a session that captures starts and stops.
    void sessionStarted();
    void sessionStopped();

    /// The banner text for a silent session, naming the devices that record.
    QString silenceText() const;
    /// A drawing position on the meter's scale for a level.
    static double scaled(float linear);

signals:
    void rowsChanged();
    void sourceChanged();
    void isListOpenChanged();
    void isMeteringChanged();
    void levelChanged();
    void hearsNothingChanged();
    /// Nothing is heard (text names the devices), or sound has returned.
    void silenceNoticed(const QString &text);
    void soundReturned();

private:
    void setDevices(const AudioDeviceList &devices);
    void applyChoice();
    void updateWatching();
    void updatePreview();
    void readMeter();
    void setLevel(double peak, double rms);
    QString inputTitle() const;
    QString outputTitle() const;

    UserSettings &m_settings;
    PreferenceStore &m_store;
    QPointer<TranscriptionStream> m_stream;
    std::unique_ptr<AudioDeviceDirectory> m_directory;
    AudioDeviceChoice m_choice;
    AudioDeviceList m_devices;
    LevelMeter m_previewMeter;
    SilenceWatch m_silence;
    QTimer m_meterTimer;
    bool m_isListOpen = false;
    bool m_isSessionRunning = false;
    bool m_isPreviewing = false;
    bool m_isWatching = false;
    double m_peak = 0;
    double m_rms = 0;
};

} // namespace lexavo
