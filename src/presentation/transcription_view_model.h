#pragma once

#include "domain/auth_state.h"
#include "domain/engine_languages.h"
#include "domain/notification.h"
#include "domain/profile_source.h"
#include "domain/timestamp.h"
#include "domain/timing.h"
#include "domain/transcription_stream.h"
#include "domain/translator.h"
#include "open_surfaces.h"
#include "presentation/dictionary/dictionary_lookup.h"
#include "presentation/settings/user_settings.h"
#include "segment_assembler.h"
#include "segment_list_model.h"

#include <QObject>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <memory>
#include <optional>

namespace lexavo {

class DesktopServices;

class AudioPanel;
class CaptionOverlaySettings;
class HistoryBrowser;
class HistoryStore;
class PreferenceStore;
class SessionRecorder;
class SpeechServiceSettings;
class WorkspaceLayoutSettings;

/// What a view model is built with. The store and clock outlive it; the services are its own.
struct SessionServices {
    SessionServices(PreferenceStore &preferences, const Clock &time)
        : store(preferences)
        , clock(time) {}

    PreferenceStore &store;
    const Clock &clock;
    Timing timing;
    std::unique_ptr<TranscriptionStream> socket;
    std::unique_ptr<Translator> translator;
    std::unique_ptr<ProfileSource> profiles;
    /// What the backend serves, when the app runs it itself; the pickers mark those languages.
    EngineLanguages servedHere;
    /// Where sessions are kept; it outlives the view model. None keeps nothing.
    HistoryStore *history = nullptr;
    /// The desktop's clipboard, for copying kept transcripts; it outlives the view model and
    /// is needed with `history`.
    DesktopServices *desktop = nullptr;
    /// The desktop's audio devices for the device list; none offers the defaults alone.
    std::unique_ptr<AudioDeviceDirectory> audioDevices;
    /// How the app's own backend recognises speech, when the app runs one; it outlives the
    /// view model. What it serves replaces `servedHere` whenever that backend changes.
    SpeechServiceSettings *speech = nullptr;
};

/// The one object behind the workspace: session control, the two segment lists, the
/// persisted settings and the single banner.
class TranscriptionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each workspace is given its view model.")
    Q_MOC_INCLUDE("presentation/audio/audio_panel.h")
    Q_MOC_INCLUDE("presentation/history/history_browser.h")
    Q_MOC_INCLUDE("presentation/overlay/caption_overlay_settings.h")
    Q_MOC_INCLUDE("presentation/settings/workspace_layout_settings.h")
    Q_MOC_INCLUDE("presentation/speech/speech_service_settings.h")
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    /// The languages this computer's own engine transcribes, and translates into; empty when
    /// the backend is not the app's own.
    Q_PROPERTY(
        QStringList transcriptionServedHere READ transcriptionServedHere NOTIFY servedHereChanged)
    Q_PROPERTY(
        QStringList translationServedHere READ translationServedHere NOTIFY servedHereChanged)
    /// Whether sessions are recognised by this computer's own engine.
    Q_PROPERTY(bool recognisesHere READ recognisesHere NOTIFY servedHereChanged)
    /// How speech is recognised and the user's own key; null when the backend is not the
    /// app's own.
    Q_PROPERTY(lexavo::SpeechServiceSettings *speechService READ speechService CONSTANT)
    /// The session runs but nothing reaches the backend: it gave up, or waits for it or for
    /// audio. The live badge says so and the banner offers `retryConnection`.
    Q_PROPERTY(bool isStalled READ isStalled NOTIFY isStalledChanged)
    /// Why the translation pane gets no new text (the backend here cannot translate into the
    /// chosen language); empty when it can, or when the backend is not the app's own.
    Q_PROPERTY(QString translationUnavailableNote READ translationUnavailableNote NOTIFY
                   translationUnavailableNoteChanged)
    Q_PROPERTY(qint64 elapsedSeconds READ elapsedSeconds NOTIFY elapsedSecondsChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedSecondsChanged)
    Q_PROPERTY(bool hasNotification READ hasNotification NOTIFY notificationChanged)
    Q_PROPERTY(QString notificationMessage READ notificationMessage NOTIFY notificationChanged)
    Q_PROPERTY(bool notificationOffersRetry READ notificationOffersRetry NOTIFY notificationChanged)
    Q_PROPERTY(bool notificationPersists READ notificationPersists NOTIFY notificationChanged)
    /// The words on the button of a banner that waits for the user.
    Q_PROPERTY(
        QString notificationActionText READ notificationActionText NOTIFY notificationChanged)
    Q_PROPERTY(lexavo::UserSettings *settings READ settings CONSTANT)
    /// The workspace's stored layout and the caption overlay's choices, in the same store.
    Q_PROPERTY(lexavo::WorkspaceLayoutSettings *layout READ layout CONSTANT)
    Q_PROPERTY(lexavo::CaptionOverlaySettings *overlay READ overlay CONSTANT)
    Q_PROPERTY(lexavo::SegmentListModel *transcriptionModel READ transcriptionModel CONSTANT)
    Q_PROPERTY(lexavo::SegmentListModel *translationModel READ translationModel CONSTANT)
    /// The dictionary pane's text and lookups.
    Q_PROPERTY(lexavo::DictionaryLookup *dictionary READ dictionary CONSTANT)
    /// Which sheet, popover and pane is open.
    Q_PROPERTY(lexavo::OpenSurfaces *surfaces READ surfaces CONSTANT)
    /// The audio devices, the level meter and the notice that nothing is heard.
    Q_PROPERTY(lexavo::AudioPanel *audio READ audio CONSTANT)
    /// The kept sessions; null when this view model keeps none.
    Q_PROPERTY(lexavo::HistoryBrowser *history READ history CONSTANT)

public:
    explicit TranscriptionViewModel(SessionServices services, QObject *parent = nullptr);
    ~TranscriptionViewModel() override;

    bool isRecording() const { return m_isRecording; }
    QStringList transcriptionServedHere() const { return m_servedHere.transcription; }
    QStringList translationServedHere() const { return m_servedHere.translationTargets(); }
    bool recognisesHere() const { return !m_servedHere.transcription.isEmpty(); }
    bool isStalled() const { return m_isStalled; }
    QString translationUnavailableNote() const;
    qint64 elapsedSeconds() const { return m_elapsedSeconds; }
    QString elapsedText() const;
    static QString formatElapsed(qint64 seconds);

    const std::optional<BackendNotification> &notification() const { return m_notification; }
    void setNotification(const std::optional<BackendNotification> &notification);
    bool hasNotification() const { return m_notification.has_value(); }
    NotificationKind notificationKind() const {
        return m_notification ? m_notification->kind : NotificationKind::Success;
    }
    QString notificationMessage() const {
        return m_notification ? m_notification->message : QString();
    }
    bool notificationOffersRetry() const { return m_notification && m_notification->offersRetry; }
    bool notificationPersists() const { return m_notification && m_notification->persistent; }
    QString notificationActionText() const;
    SpeechServiceSettings *speechService() const { return m_speech; }

    UserSettings *settings() const { return m_settings; }
    WorkspaceLayoutSettings *layout() const { return m_layout; }
    CaptionOverlaySettings *overlay() const { return m_overlay; }
    SegmentListModel *transcriptionModel() const { return m_transcriptionModel; }
    SegmentListModel *translationModel() const { return m_translationModel; }
    const SegmentList &transcriptionSegments() const { return m_assembler.transcriptionSegments(); }
    const SegmentList &translationSegments() const { return m_assembler.translationSegments(); }

    bool hasTokenProvider() const { return bool(m_tokenProvider); }
    /// Demo steps played since the demo started; the next step is this modulo the script length.
    qint64 mockStepIndex() const { return m_mockStepIndex; }
    bool isDemoRunning() const { return m_demoTimer.isActive(); }
    const Timing &timing() const { return m_timing; }
    HistoryBrowser *history() const { return m_historyBrowser; }
    AudioPanel *audio() const { return m_audio; }

    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void stopRecording();
    /// Connects the running session afresh after it stalled.
    Q_INVOKABLE void retryConnection();
    /// The button of a banner that waits for the user: retry, open the key sheet, or
    /// recognise on this computer for the rest of the session.
    Q_INVOKABLE void performNotificationAction();
    Q_INVOKABLE void clearTranscript();
    Q_INVOKABLE void clearNotification() { setNotification(std::nullopt); }

    DictionaryLookup *dictionary() const { return m_dictionary; }
    OpenSurfaces *surfaces() const { return m_surfaces; }

    void ingestTokens(const TokenBatch &tokens);
    /// Called when the signed-in user changes, with nothing when nobody is signed in.
    void configureAuthentication(AuthStateHolder *auth);

    WebSocketConfig makeWebSocketConfig() const;
    static QStringList normalizedTranscriptionLanguages(const QStringList &languages);

signals:
    void isRecordingChanged();
    void isStalledChanged();
    void translationUnavailableNoteChanged();
    void elapsedSecondsChanged();
    void notificationChanged();
    void servedHereChanged();

private:
    void startDemoStream();
    void playDemoStep();
    void subscribeToSocket();
    void showStatus(const SessionStatus &status);
    void setStalled(bool stalled);
    void publishSegments();
    void clearTemporaryText();
    /// Clears the banner unless it waits for the user (a stall is cleared: it has passed).
    void clearPassingNotification();
    void stopProfileListener();
    void connectHistory();
    void beginKeepingSession(bool usesSocket);
    void connectAudio();
    void followSpeechService();

    PreferenceStore &m_store;
    const Clock &m_clock;
    Timing m_timing;
    std::unique_ptr<TranscriptionStream> m_socket;
    std::unique_ptr<Translator> m_translator;
    std::unique_ptr<ProfileSource> m_profiles;
    EngineLanguages m_servedHere;
    SpeechServiceSettings *m_speech = nullptr;
    /// This computer is being started in place of the unreachable service; the stalled
    /// session connects again once it is ready.
    bool m_resumesWhenServed = false;

    UserSettings *m_settings;
    WorkspaceLayoutSettings *m_layout;
    CaptionOverlaySettings *m_overlay;
    SegmentAssembler m_assembler;
    SegmentListModel *m_transcriptionModel;
    SegmentListModel *m_translationModel;

    bool m_isRecording = false;
    bool m_isStalled = false;
    qint64 m_elapsedSeconds = 0;
    std::optional<BackendNotification> m_notification;
    QTimer m_elapsedTimer;
    QTimer m_demoTimer;
    qint64 m_mockStepIndex = 0;
    TokenProvider m_tokenProvider;
    /// Whose profile is listened to: set only once a usable token came with the user.
    std::optional<QString> m_listenedUserId;
    bool m_subscribed = false;
    DictionaryLookup *m_dictionary;
    OpenSurfaces *m_surfaces = nullptr;
    HistoryStore *m_historyStore;
    DesktopServices *m_desktop;
    std::unique_ptr<SessionRecorder> m_recorder;
    /// When the user stopped; a socket session is kept until then once its words are final.
    Timestamp m_stoppedAt;
    HistoryBrowser *m_historyBrowser = nullptr;
    AudioPanel *m_audio = nullptr;
    /// The banner that says nothing is heard, while it shows.
    std::optional<BackendNotification> m_silenceNote;
};

} // namespace lexavo
