#include "transcription_view_model.h"

#include "demo_script.h"
#include "desktop_services.h"
#include "domain/language_table.h"
#include "domain/logging.h"
#include "domain/session_context.h"
#include "history/history_store.h"
#include "history/session_recorder.h"
#include "presentation/audio/audio_panel.h"
#include "presentation/history/history_browser.h"
#include "presentation/overlay/caption_overlay_settings.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/workspace_layout_settings.h"
#include "presentation/speech/speech_service_settings.h"

#include <QPointer>

namespace lexavo {

TranscriptionViewModel::TranscriptionViewModel(SessionServices services, QObject *parent)
    : QObject(parent)
    , m_store(services.store)
    , m_clock(services.clock)
    , m_timing(services.timing)
    , m_socket(std::move(services.socket))
    , m_translator(std::move(services.translator))
    , m_profiles(std::move(services.profiles))
    , m_servedHere(std::move(services.servedHere))
    , m_speech(services.speech)
    , m_settings(new UserSettings(m_store, this))
    , m_layout(new WorkspaceLayoutSettings(m_store, this))
    , m_overlay(new CaptionOverlaySettings(m_store, this))
    , m_assembler(m_clock, m_timing.longPause)
    , m_transcriptionModel(new SegmentListModel(this))
    , m_translationModel(new SegmentListModel(this))
    , m_historyStore(services.history)
    , m_desktop(services.desktop) {
    m_elapsedTimer.setInterval(m_timing.elapsedTick);
    connect(&m_elapsedTimer, &QTimer::timeout, this, [this] {
        ++m_elapsedSeconds;
        emit elapsedSecondsChanged();
    });
    m_demoTimer.setInterval(m_timing.demoStep);
    connect(&m_demoTimer, &QTimer::timeout, this, &TranscriptionViewModel::playDemoStep);

    connect(m_overlay, &CaptionOverlaySettings::warned, this, [this](const QString &text) {
        setNotification(BackendNotification{NotificationKind::Warning, text});
    });

    m_dictionary = new DictionaryLookup(m_translator.get(), *m_settings, this);
    connect(m_dictionary, &DictionaryLookup::failed, this, [this](const QString &description) {
        setNotification(BackendNotification{NotificationKind::Error, description});
    });

    // A damaged settings file, or changes that cannot be saved, must not go unnoticed.
    // Both stay until the user dismisses them: a session starting must not wipe them away.
    if (const QString problem = m_store.problem(); !problem.isEmpty()) {
        qCWarning(lcSession).noquote() << "settings:" << problem;
        m_notification = BackendNotification{NotificationKind::Warning, problem, true};
    }
    m_store.setProblemHandler([self = QPointer(this)](const QString &problem) {
        qCWarning(lcSession).noquote() << "settings:" << problem;
        if (self)
            self->setNotification(BackendNotification{NotificationKind::Warning, problem, true});
    });
    connectHistory();
    m_surfaces =
        new OpenSurfaces(*m_settings, *m_layout, *m_overlay, m_historyBrowser != nullptr, this);
    m_audio = new AudioPanel(*m_settings, m_store, m_socket.get(), std::move(services.audioDevices),
                             m_timing, this);
    connectAudio();
    // The device list watches the devices and previews the level only while it is open.
    connect(m_surfaces, &OpenSurfaces::popoverChanged, m_audio, [this] {
        if (m_surfaces->popover() == OpenSurfaces::Popover::SidebarAudioDevices)
            m_audio->openList();
        else
            m_audio->closeList();
    });
    connect(m_settings, &UserSettings::translationLanguageChanged, this,
            &TranscriptionViewModel::translationUnavailableNoteChanged);
    connect(m_settings, &UserSettings::transcriptionLanguagesChanged, this,
            &TranscriptionViewModel::translationUnavailableNoteChanged);
    followSpeechService();
}

void TranscriptionViewModel::followSpeechService() {
    if (!m_speech)
        return;
    connect(m_speech, &SpeechServiceSettings::servingChanged, this, [this] {
        m_servedHere = m_speech->servedLanguages();
        emit servedHereChanged();
        emit translationUnavailableNoteChanged();
        // Queued: the socket learns the server's new address from the same announcement.
        if (std::exchange(m_resumesWhenServed, false) && m_isRecording && m_isStalled)
            QMetaObject::invokeMethod(this, &TranscriptionViewModel::retryConnection,
                                      Qt::QueuedConnection);
    });
    connect(m_speech, &SpeechServiceSettings::noticeGiven, this, [this](const QString &text) {
        setNotification(BackendNotification{NotificationKind::Warning, text, true});
    });
}

QString TranscriptionViewModel::notificationActionText() const {
    if (!m_notification || !m_notification->offersRetry)
        return {};
    switch (m_notification->action) {
    case BannerAction::OpenKeySheet:
        return tr("Check key");
    case BannerAction::RecogniseHere:
        return tr("Use this computer");
    case BannerAction::Retry:
        break;
    }
    return tr("Retry");
}

void TranscriptionViewModel::performNotificationAction() {
    const BannerAction action = m_notification ? m_notification->action : BannerAction::Retry;
    switch (action) {
    case BannerAction::Retry:
        retryConnection();
        return;
    case BannerAction::OpenKeySheet:
        setNotification(std::nullopt);
        m_surfaces->openSheet(OpenSurfaces::Sheet::SpeechService);
        return;
    case BannerAction::RecogniseHere:
        if (!m_speech || !m_isRecording)
            return;
        m_resumesWhenServed = true;
        setNotification(BackendNotification{
            NotificationKind::Warning,
            tr("Starting this computer's own recognition for the rest of this session..."), true,
            false, true});
        m_speech->recogniseHereForNow();
        return;
    }
}

QString TranscriptionViewModel::translationUnavailableNote() const {
    if (m_servedHere.translation.isEmpty())
        return {};
    const QString target = m_settings->translationLanguage().trimmed().toLower();
    if (target.isEmpty() || m_servedHere.translationTargets().contains(target) ||
        m_servedHere.transcription.contains(target))
        return {};
    const std::optional<LanguageOption> language = lookupLanguage(target);
    return tr("This computer cannot translate into %1: no new translation appears here. Choose "
              "another translation language.")
        .arg(language ? language->name : target.toUpper());
}

void TranscriptionViewModel::connectHistory() {
    if (!m_historyStore)
        return;
    Q_ASSERT_X(m_desktop, "TranscriptionViewModel", "kept sessions need the desktop's clipboard");
    m_recorder = std::make_unique<SessionRecorder>(*m_historyStore);
    m_historyBrowser = new HistoryBrowser(
        *m_historyStore, *m_settings, [this] { return m_recorder->sessionUid(); }, *m_desktop,
        this);
    connect(m_historyBrowser, &HistoryBrowser::notified, this,
            [this](const BackendNotification &note) { setNotification(note); });
    // A history set aside or failing to save must be seen: it stays until dismissed.
    const auto warn = [this](const QString &problem) {
        setNotification(BackendNotification{NotificationKind::Warning, problem, true});
    };
    if (!m_historyStore->problem().isEmpty())
        m_notification =
            BackendNotification{NotificationKind::Warning, m_historyStore->problem(), true};
    connect(m_historyStore, &HistoryStore::problemOccurred, this, warn);
    connect(m_settings, &UserSettings::keepHistoryChanged, this, [this] {
        if (!m_settings->keepHistory())
            m_recorder->end(m_clock.now());
    });
}

void TranscriptionViewModel::connectAudio() {
    // A stalled session's banner already says why nothing arrives; silence adds nothing to it.
    connect(m_audio, &AudioPanel::silenceNoticed, this, [this](const QString &text) {
        if (!m_isRecording || m_isStalled)
            return;
        m_silenceNote = BackendNotification{NotificationKind::Warning, text, true, false, true};
        setNotification(m_silenceNote);
    });
    // It clears by itself, unless another banner has taken its place meanwhile.
    connect(m_audio, &AudioPanel::soundReturned, this, [this] {
        if (m_silenceNote && m_notification == m_silenceNote)
            setNotification(std::nullopt);
        m_silenceNote.reset();
    });
}

void TranscriptionViewModel::beginKeepingSession(bool usesSocket) {
    if (!m_recorder)
        return;
    if (!m_settings->keepHistory()) {
        m_recorder->end(m_clock.now());
        return;
    }
    const WebSocketConfig config = makeWebSocketConfig();
    SessionInfo info;
    info.transcriptionLanguages = config.languageHints;
    info.translationLanguage = m_settings->translationLanguage().toLower();
    info.audioSource = m_settings->audioSourceRaw();
    info.engine = usesSocket ? config.model : QStringLiteral("demo");
    m_recorder->begin(info, m_clock.now(), m_assembler.transcriptionSegments(),
                      m_assembler.translationSegments());
}

TranscriptionViewModel::~TranscriptionViewModel() {
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->stop();
    }
    if (m_recorder)
        m_recorder->end(m_clock.now());
    stopProfileListener();
}

QString TranscriptionViewModel::formatElapsed(qint64 seconds) {
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(seconds / 60),
                             static_cast<long long>(seconds % 60));
}

QString TranscriptionViewModel::elapsedText() const {
    return formatElapsed(m_elapsedSeconds);
}

void TranscriptionViewModel::setNotification(
    const std::optional<BackendNotification> &notification) {
    if (m_notification == notification)
        return;
    m_notification = notification;
    emit notificationChanged();
}

void TranscriptionViewModel::clearPassingNotification() {
    // A stall's banner goes when the stall ends or the user acts, not when something else
    // (a profile read, a cleared status) happens to clear the banner.
    if (m_notification && m_notification->persistent &&
        (!m_notification->offersRetry || m_isStalled))
        return;
    setNotification(std::nullopt);
}

void TranscriptionViewModel::startRecording() {
    const bool wasRecording = m_isRecording;
    m_isRecording = true;
    m_elapsedSeconds = 0;
    qCInfo(lcSession) << (m_tokenProvider ? "recording starts" : "demo session starts");
    setStalled(false); // a new session answers the stall of the last one
    if (m_notification && m_notification->endsWithSession)
        setNotification(std::nullopt); // the new session's backend says again what still holds
    clearPassingNotification();
    m_assembler.beginSession();
    m_elapsedTimer.start(); // restarting cancels a running tick
    if (!wasRecording)
        emit isRecordingChanged();
    emit elapsedSecondsChanged();

    const bool usesSocket = m_tokenProvider && m_socket;
    if (m_speech && usesSocket)
        m_speech->setSessionRunning(true);
    beginKeepingSession(usesSocket);
    if (usesSocket) {
        m_socket->start(makeWebSocketConfig(), m_settings->audioSource(), m_tokenProvider);
        m_audio->sessionStarted();
    } else {
        startDemoStream();
    }
}

void TranscriptionViewModel::stopRecording() {
    const bool wasRecording = m_isRecording;
    if (wasRecording)
        qCInfo(lcSession) << "recording stops";
    m_isRecording = false;
    m_stoppedAt = m_clock.now(); // before the socket stops, which may settle the words
    m_elapsedTimer.stop();
    m_demoTimer.stop();
    if (m_socket)
        m_socket->stop();
    m_audio->sessionStopped();
    m_resumesWhenServed = false;
    if (m_speech)
        m_speech->setSessionRunning(false); // a change waiting for the session happens now
    // Stopping answers a stalled session's banner; other banners keep their own time.
    if (notificationOffersRetry())
        setNotification(std::nullopt);
    setStalled(false);
    // A socket session keeps its pending words until the backend has made them final.
    if (!m_subscribed)
        clearTemporaryText();
    if (wasRecording)
        emit isRecordingChanged();
}

void TranscriptionViewModel::clearTemporaryText() {
    m_assembler.clearTemporaryText();
    publishSegments();
    // A stopped session's words are settled now: the history has all it will get.
    if (m_recorder && !m_isRecording)
        m_recorder->end(m_stoppedAt);
}

void TranscriptionViewModel::retryConnection() {
    if (!m_isRecording || !m_socket || !m_tokenProvider)
        return;
    setStalled(false);
    setNotification(std::nullopt);
    m_socket->start(makeWebSocketConfig(), m_settings->audioSource(), m_tokenProvider);
}

void TranscriptionViewModel::setStalled(bool stalled) {
    if (m_isStalled == stalled)
        return;
    m_isStalled = stalled;
    emit isStalledChanged();
}

void TranscriptionViewModel::clearTranscript() {
    m_assembler.clearTranscript();
    publishSegments();
}

void TranscriptionViewModel::ingestTokens(const TokenBatch &tokens) {
    m_assembler.ingestTokens(tokens);
    publishSegments();
}

void TranscriptionViewModel::publishSegments() {
    m_transcriptionModel->apply(m_assembler.transcriptionSegments());
    m_translationModel->apply(m_assembler.translationSegments());
    if (m_recorder)
        m_recorder->observe(m_assembler.transcriptionSegments(), m_assembler.translationSegments());
}

void TranscriptionViewModel::startDemoStream() {
    m_mockStepIndex = 0;
    m_demoTimer.start(); // (re)starting drops a pending step of an earlier demo
}

void TranscriptionViewModel::playDemoStep() {
    ingestTokens(DemoScript::batch(m_mockStepIndex % DemoScript::stepCount));
    ++m_mockStepIndex;
}

void TranscriptionViewModel::configureAuthentication(AuthStateHolder *auth) {
    const std::optional<AuthUser> user = auth ? auth->signedInUser() : std::nullopt;
    if (!user) {
        if (m_isRecording)
            stopRecording();
        stopProfileListener();
        m_tokenProvider = nullptr;
        if (m_translator)
            m_translator->setTokenProvider(nullptr);
        return;
    }
    if (!isUsableIdToken(user->idToken)) {
        stopProfileListener();
        m_tokenProvider = nullptr;
        if (m_translator)
            m_translator->setTokenProvider(nullptr);
        setNotification(
            BackendNotification{NotificationKind::Warning,
                                tr("Firebase token is unavailable; backend sync is disabled.")});
        return;
    }

    clearPassingNotification();
    // The state holder lives for the whole application, longer than any view model.
    m_tokenProvider = [auth](TextCallback done) {
        auth->fetchIdToken(true, [done](const TextResult &result) {
            if (result.ok() && !isUsableIdToken(result.text))
                done(TextResult::failure(tr("No authenticated Firebase user is available.")));
            else
                done(result);
        });
    };
    if (m_translator)
        m_translator->setTokenProvider(m_tokenProvider);

    if (m_listenedUserId != user->uid) {
        m_listenedUserId = user->uid;
        if (m_profiles) {
            QPointer<TranscriptionViewModel> self(this);
            m_profiles->startListening(user->uid, [self](const UserProfile &profile) {
                if (self && profile.fullName && !profile.fullName->isEmpty())
                    self->clearPassingNotification();
            });
        }
        subscribeToSocket();
    }
}

void TranscriptionViewModel::stopProfileListener() {
    if (m_profiles)
        m_profiles->stopListening();
    m_listenedUserId.reset();
}

void TranscriptionViewModel::subscribeToSocket() {
    if (m_subscribed || !m_socket)
        return;
    m_subscribed = true;
    // The socket is owned by this object, so its signals never outlive it. It emits on this
    // thread, so each batch and status is applied as it arrives: a queued one could land after
    // a stop and bring back the non-final text or a banner of the session that just ended.
    connect(m_socket.get(), &TranscriptionStream::tokensReceived, this,
            &TranscriptionViewModel::ingestTokens);
    connect(m_socket.get(), &TranscriptionStream::statusReceived, this,
            &TranscriptionViewModel::showStatus);
    connect(m_socket.get(), &TranscriptionStream::stalled, this,
            [this](const SessionStatus &cause) {
                if (!m_isRecording)
                    return;
                setStalled(true);
                BackendNotification note{NotificationKind::Error, cause.text, true, true};
                if (cause.reason == StatusReason::KeyRefused)
                    note.action = BannerAction::OpenKeySheet;
                else if (cause.reason == StatusReason::ServiceUnreachable && m_speech)
                    note.action = BannerAction::RecogniseHere;
                setNotification(note);
            });
    // What the end of audio did not make final disappears; a new session has begun otherwise.
    connect(m_socket.get(), &TranscriptionStream::stopped, this, [this] {
        if (!m_isRecording)
            clearTemporaryText();
    });
    connect(m_socket.get(), &TranscriptionStream::resumed, this, [this] {
        setStalled(false);
        if (notificationOffersRetry())
            setNotification(std::nullopt);
    });
}

void TranscriptionViewModel::showStatus(const SessionStatus &status) {
    // A stalled session keeps its banner until it resumes or the user acts; only another
    // problem takes its place.
    if (m_isStalled && (status.isCleared() || status.kind() == NotificationKind::Success))
        return;
    // Progress of a new attempt never hides what went wrong with the last one, nor does a
    // notice hide a limit of this session.
    if ((status.reason == StatusReason::Progress || status.reason == StatusReason::ServerNotice) &&
        m_notification && m_notification->kind != NotificationKind::Success)
        return;
    if (status.isCleared()) {
        clearPassingNotification();
        return;
    }
    BackendNotification note{status.kind(), status.text, m_isStalled, m_isStalled};
    // A limit of this session (a language it cannot serve) holds for as long as it runs: its
    // banner waits for the user rather than vanishing while the limit still applies.
    if (status.reason == StatusReason::ServerWarning) {
        note.persistent = true;
        note.endsWithSession = true;
    }
    setNotification(note);
}

QStringList TranscriptionViewModel::normalizedTranscriptionLanguages(const QStringList &languages) {
    QStringList result;
    for (const QString &entry : languages) {
        const QString code = entry.toLower().trimmed();
        if (!code.isEmpty() && !result.contains(code))
            result.append(code);
    }
    if (result.isEmpty())
        result.append(QStringLiteral("en"));
    return result;
}

WebSocketConfig TranscriptionViewModel::makeWebSocketConfig() const {
    const QStringList languages =
        normalizedTranscriptionLanguages(m_settings->transcriptionLanguages());
    const QString translationLanguage = m_settings->translationLanguage().toLower();

    WebSocketConfig config;
    config.model = m_settings->model() == SttModel::ZephraGen1 ? QStringLiteral("stt-rt-v3")
                                                               : QStringLiteral("stt-rt-v4");
    config.language = languages.first();
    config.enableLanguageIdentification = languages.size() >= 2;
    config.languageHints = languages;
    if (languages.contains(translationLanguage)) {
        config.translation.type = QStringLiteral("two_way");
        config.translation.languageA = languages.first();
        config.translation.languageB = translationLanguage;
    } else {
        config.translation.type = QStringLiteral("one_way");
        config.translation.targetLanguage = translationLanguage;
    }
    const SessionContext context =
        SessionContext::from(m_settings->context(), m_settings->customContext());
    if (!context.isEmpty())
        config.context = context.toJson();
    return config;
}

} // namespace lexavo
