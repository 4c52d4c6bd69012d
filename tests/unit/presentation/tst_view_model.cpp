#include "fakes.h"
#include "manual_clock.h"
#include "presentation/demo_script.h"
#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"
#include "token_builders.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

namespace {

struct Fixture {
    MemoryPreferenceStore store;
    ManualClock clock;
    FakeTranscriptionStream *socket = new FakeTranscriptionStream;
    FakeProfileSource *profiles = new FakeProfileSource;
    std::unique_ptr<TranscriptionViewModel> vm;

    explicit Fixture(int demoStepMs = 20, EngineLanguages servedHere = {}) {
        SessionServices services(store, clock);
        services.servedHere = std::move(servedHere);
        services.timing.demoStep = std::chrono::milliseconds(demoStepMs);
        services.timing.elapsedTick = std::chrono::milliseconds(10);
        services.socket.reset(socket);
        services.profiles.reset(profiles);
        vm = std::make_unique<TranscriptionViewModel>(std::move(services));
    }
};

AuthUser user(const QString &token, const QString &uid = QStringLiteral("u1")) {
    return AuthUser{uid, QStringLiteral("a@b.c"), std::nullopt, std::nullopt, token};
}

} // namespace

class TestViewModel : public QObject {
    Q_OBJECT
private slots:
    void elapsedText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "00:00";
        QTest::newRow("65") << qint64(65) << "01:05";
        QTest::newRow("minutes not capped") << qint64(3725) << "62:05";
    }
    void elapsedText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(TranscriptionViewModel::formatElapsed(seconds), text);
    }

    void sessionConfiguration_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("hints");
        QTest::addColumn<bool>("identification");
        QTest::addColumn<QString>("type");
        QTest::newRow("two-way after normalising")
            << QStringList{"EN", " ru \n", "en", ""} << "RU"
            << "zephraGen2" << QStringList{"en", "ru"} << true << "two_way";
        QTest::newRow("one-way") << QStringList{"EN", " ru \n", "en", ""} << "ES"
                                 << "zephra25" << QStringList{"en", "ru"} << true << "one_way";
        QTest::newRow("empty list uses en")
            << QStringList{} << "ES"
            << "zephraGen1" << QStringList{"en"} << false << "one_way";
    }
    void sessionConfiguration() {
        QFETCH(QStringList, languages);
        QFETCH(QString, translation);
        QFETCH(QString, model);
        QFETCH(QStringList, hints);
        QFETCH(bool, identification);
        QFETCH(QString, type);
        Fixture f;
        f.vm->settings()->setTranscriptionLanguages(languages);
        f.vm->settings()->setTranslationLanguage(translation);
        f.vm->settings()->setModelRaw(model);
        const WebSocketConfig c = f.vm->makeWebSocketConfig();
        QCOMPARE(c.model,
                 model == "zephraGen1" ? QStringLiteral("stt-rt-v3") : QStringLiteral("stt-rt-v4"));
        QCOMPARE(c.language, hints.first());
        QCOMPARE(c.languageHints, hints);
        QCOMPARE(c.enableLanguageIdentification, identification);
        QCOMPARE(c.translation.type, type);
        const QString target = translation.toLower();
        if (type == "two_way") {
            QCOMPARE(c.translation.languageA, hints.first());
            QCOMPARE(c.translation.languageB, target);
            QVERIFY(!c.translation.targetLanguage);
        } else {
            QCOMPARE(c.translation.targetLanguage, target);
            QVERIFY(!c.translation.languageA && !c.translation.languageB);
        }
        QVERIFY(c.enableSpeakerDiarization && c.enableStreamingTranslation);
        QCOMPARE(c.sampleRate, 16000);
        QCOMPARE(c.audioFormat, QStringLiteral("pcm_s16le"));
    }

    void demoStepTwoTexts() {
        Fixture f;
        for (int step = 0; step <= 2; ++step)
            f.vm->ingestTokens(DemoScript::batch(step));
        const SegmentList &tr = f.vm->transcriptionSegments();
        const SegmentList &tl = f.vm->translationSegments();
        QCOMPARE(tr.size(), 1);
        QCOMPARE(tr[0].finalText, QStringLiteral(" Hello everyone,"));
        QCOMPARE(tr[0].tempText, QStringLiteral(" thanks"));
        QCOMPARE(tl.size(), 1);
        QCOMPARE(tl[0].finalText, QStringLiteral(" Привет всем,"));
        QCOMPARE(tl[0].tempText, QStringLiteral(" спасибо"));
    }

    void demoPassesBuildExpectedSegments() {
        Fixture f;
        for (int step = 0; step < DemoScript::stepCount; ++step)
            f.vm->ingestTokens(DemoScript::batch(step));
        QCOMPARE(f.vm->transcriptionSegments().size(), 3);
        QCOMPARE(f.vm->translationSegments().size(), 3);
        QCOMPARE(f.vm->transcriptionSegments().last().finalText,
                 QStringLiteral(" Let's get started with the agenda."));
        // Step 11 is step 0 again and continues the last speaker-1 segment.
        QCOMPARE(DemoScript::batch(11).first().text, DemoScript::batch(0).first().text);
        QVERIFY(DemoScript::batch(0).first().id != DemoScript::batch(0).first().id);
        for (int step = 0; step < DemoScript::stepCount; ++step)
            f.vm->ingestTokens(DemoScript::batch(step));
        QCOMPARE(f.vm->transcriptionSegments().size(), 5);
    }

    void demoRunsWithoutTokenAndStopsCleanly() {
        Fixture f;
        f.vm->startRecording();
        QVERIFY(f.vm->isRecording());
        QVERIFY(f.socket->starts.isEmpty());
        QTRY_VERIFY(f.vm->mockStepIndex() >= 2);
        QVERIFY(f.vm->transcriptionModel()->count() > 0);

        // A second start restarts the single loop at step 0.
        f.vm->startRecording();
        QCOMPARE(f.vm->mockStepIndex(), 0);
        QTRY_VERIFY(f.vm->mockStepIndex() >= 1);

        f.vm->stopRecording();
        const qint64 steps = f.vm->mockStepIndex();
        QTest::qWait(100); // five step intervals
        QCOMPARE(f.vm->mockStepIndex(), steps);
        QVERIFY(!f.vm->isDemoRunning());
        QCOMPARE(f.socket->stops, 1); // the socket is stopped whether or not it was used
        for (const TranscriptSegment &s : f.vm->transcriptionSegments())
            QVERIFY(s.tempText.isEmpty());
    }

    void elapsedCounterRestartsAtZero() {
        Fixture f;
        f.vm->startRecording();
        QTRY_VERIFY(f.vm->elapsedSeconds() >= 3);
        f.vm->stopRecording();
        const qint64 kept = f.vm->elapsedSeconds();
        QTest::qWait(30);
        QCOMPARE(f.vm->elapsedSeconds(), kept); // keeps its value while idle
        f.vm->startRecording();
        QCOMPARE(f.vm->elapsedText(), QStringLiteral("00:00"));
    }

    void equalNotificationIsNotAnnounced() {
        Fixture f;
        QSignalSpy spy(f.vm.get(), &TranscriptionViewModel::notificationChanged);
        const BackendNotification n{NotificationKind::Error, QStringLiteral("x")};
        f.vm->setNotification(n);
        f.vm->setNotification(n);
        QCOMPARE(spy.count(), 1);
        f.vm->setNotification(BackendNotification{NotificationKind::Warning, QStringLiteral("x")});
        QCOMPARE(spy.count(), 2);
        f.vm->clearNotification();
        f.vm->clearNotification();
        QCOMPARE(spy.count(), 3);
    }

    void placeholderTokenWarnsAndRunsDemo() {
        Fixture f;
        FakeAuthState auth;
        auth.user = user(QStringLiteral("mock-id-token"));
        f.vm->configureAuthentication(&auth);
        QVERIFY(f.vm->hasNotification());
        QCOMPARE(f.vm->notificationKind(), NotificationKind::Warning);
        QCOMPARE(f.vm->notificationMessage(),
                 QStringLiteral("Firebase token is unavailable; backend sync is disabled."));
        QVERIFY(f.profiles->listening.isEmpty());
        f.vm->startRecording();
        QVERIFY(f.vm->isDemoRunning());
        QVERIFY(f.socket->starts.isEmpty());
    }

    void sessionConfigurationCarriesTheStoredContext() {
        Fixture f;
        QVERIFY(!f.vm->makeWebSocketConfig().context); // nothing said: no key at all
        f.vm->settings()->setContext(ContextCategory::Medical);
        f.vm->settings()->setCustomContext(QStringLiteral("metformin, Dr. Okonkwo"));
        const std::optional<QJsonObject> context = f.vm->makeWebSocketConfig().context;
        QVERIFY(context);
        QCOMPARE(context->value("general").toArray().first().toObject().value("value"),
                 QStringLiteral("medical"));
        QCOMPARE(context->value("terms").toArray(), QJsonArray({"metformin", "Dr. Okonkwo"}));
        QVERIFY(!context->contains("text"));
    }

    void realTokenUsesSocketAndSetsUpOnce() {
        Fixture f;
        FakeAuthState auth;
        auth.user = user(QStringLiteral("id-token"));
        f.vm->settings()->setAudioSource(AudioSource::Both);
        f.vm->configureAuthentication(&auth);
        f.vm->configureAuthentication(&auth);
        QCOMPARE(f.profiles->listening, QStringList{"u1"});
        QVERIFY(!f.vm->hasNotification());

        f.vm->startRecording();
        QVERIFY(!f.vm->isDemoRunning());
        QCOMPARE(f.socket->starts.size(), 1);
        QCOMPARE(f.socket->starts[0].source, AudioSource::Both);
        QCOMPARE(f.socket->starts[0].config, f.vm->makeWebSocketConfig());

        // The provider asks for a refreshed token; an empty answer is the missing-user error.
        std::optional<TextResult> got;
        f.socket->lastProvider([&](const TextResult &r) { got = r; });
        QVERIFY(auth.lastForceRefresh);
        QCOMPARE(got->text, QStringLiteral("fresh-token"));
        for (const QString &unusable : {QString(), QStringLiteral("mock-id-token")}) {
            auth.freshToken = TextResult::success(unusable);
            f.socket->lastProvider([&](const TextResult &r) { got = r; });
            QCOMPARE(got->error, QStringLiteral("No authenticated Firebase user is available."));
        }

        // Socket streams reach the lists and the banner.
        emit f.socket->tokensReceived({tok(QStringLiteral("Hi"), true)});
        QTRY_COMPARE(f.vm->transcriptionSegments().size(), 1);
        emit f.socket->statusReceived(
            {StatusReason::CaptureFailed,
             QStringLiteral("Microphone access denied. Enable it in the sound settings of this "
                            "computer.")});
        QTRY_COMPARE(f.vm->notificationKind(), NotificationKind::Error);
        emit f.socket->statusReceived({StatusReason::Cleared, QString()});
        QTRY_VERIFY(!f.vm->hasNotification());

        // Whatever arrived before a stop is behind it: no non-final text survives the stop.
        emit f.socket->tokensReceived({tok(QStringLiteral(" and"), false)});
        f.vm->stopRecording();
        QCoreApplication::processEvents();
        QCOMPARE(f.vm->transcriptionSegments().first().tempText, QString());

        // A profile with a name clears a banner; one without does not.
        f.vm->setNotification(BackendNotification{NotificationKind::Warning, QStringLiteral("w")});
        f.profiles->callback(UserProfile{QString()});
        QVERIFY(f.vm->hasNotification());
        f.profiles->callback(UserProfile{QStringLiteral("Ada")});
        QVERIFY(!f.vm->hasNotification());

        // Another user sets up the listener again; the socket subscriptions stay single.
        auth.user = user(QStringLiteral("id-token"), QStringLiteral("u2"));
        f.vm->configureAuthentication(&auth);
        QCOMPARE(f.profiles->listening, (QStringList{"u1", "u2"}));
        emit f.socket->tokensReceived({tok(QStringLiteral(" there"), true)});
        QTRY_COMPARE(f.vm->transcriptionSegments().first().finalText, QStringLiteral("Hi there"));
        QTest::qWait(10);
        QCOMPARE(f.vm->transcriptionSegments().first().finalText, QStringLiteral("Hi there"));
    }

    void bannerKindFollowsWhereATextCameFrom_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        const auto row = [](const char *name, StatusReason reason, const char *text,
                            NotificationKind kind) {
            QTest::newRow(name) << int(reason) << QString::fromUtf8(text) << int(kind);
        };
        // The backend's words never make its errors look like success.
        row("server error", StatusReason::ServerError, "Backend busy, try later",
            NotificationKind::Error);
        row("speech service error", StatusReason::ServiceError, "503: Service overloaded",
            NotificationKind::Error);
        row("server warning", StatusReason::ServerWarning, "Captions will be in English.",
            NotificationKind::Warning);
        row("server notice", StatusReason::ServerNotice,
            "12 terms added to this session's recogniser.", NotificationKind::Success);
        // The app's own texts take their kind from what they report, whatever their words.
        row("reconnecting", StatusReason::Reconnecting,
            "Transcription socket closed; reconnecting...", NotificationKind::Warning);
        row("progress", StatusReason::Progress, "Connecting to transcription service...",
            NotificationKind::Success);
        row("capture failure", StatusReason::CaptureFailed,
            "System audio capture failed: no output device is available.", NotificationKind::Error);
        row("capture lost, the sound server's own words", StatusReason::CaptureFailed,
            "System audio capture stopped: Connection terminated.", NotificationKind::Error);
        row("capture started", StatusReason::CaptureStarted, "Both capture started.",
            NotificationKind::Success);
        row("capture back", StatusReason::CaptureStarted, "Microphone capture resumed.",
            NotificationKind::Success);
        row("no audio", StatusReason::NoAudio,
            "No audio packets reached the backend. Check the selected audio source and the "
            "sound settings of this computer.",
            NotificationKind::Warning);
        row("connection failed, the network's words", StatusReason::ConnectionFailed,
            "Host not found", NotificationKind::Error);
        row("unanswered", StatusReason::Unanswered,
            "The transcription service is not answering. Captions have stopped.",
            NotificationKind::Error);
    }

    void bannerKindFollowsWhereATextCameFrom() {
        QFETCH(int, reason);
        QFETCH(QString, text);
        QFETCH(int, kind);
        Fixture f;
        FakeAuthState auth;
        auth.user = user(QStringLiteral("id-token"));
        f.vm->configureAuthentication(&auth);
        f.vm->startRecording();
        emit f.socket->statusReceived({StatusReason(reason), text});
        QCOMPARE(f.vm->notificationMessage(), text);
        QCOMPARE(int(f.vm->notificationKind()), kind);
    }

    // German chosen where only Spanish and Catalan can be translated into: the pane says so
    // for as long as it applies, and so does the backend's warning while the session runs.
    void aTranslationThisComputerCannotServeIsPlain() {
        EngineLanguages served;
        served.transcription = {QStringLiteral("en")};
        served.translation = {{QStringLiteral("en"), {QStringLiteral("es"), QStringLiteral("ca")}}};
        Fixture f(20, served);
        f.vm->settings()->setTranslationLanguage(QStringLiteral("CA"));
        QVERIFY(f.vm->translationUnavailableNote().isEmpty());
        QSignalSpy changed(f.vm.get(), &TranscriptionViewModel::translationUnavailableNoteChanged);
        f.vm->settings()->setTranslationLanguage(QStringLiteral("DE"));
        QCOMPARE_GE(changed.size(), 1);
        QVERIFY2(f.vm->translationUnavailableNote().contains(QStringLiteral("German")),
                 qPrintable(f.vm->translationUnavailableNote()));
        f.vm->settings()->setTranslationLanguage(QStringLiteral("en")); // the spoken language
        QVERIFY(f.vm->translationUnavailableNote().isEmpty());

        FakeAuthState auth;
        auth.user = user(QStringLiteral("id-token"));
        f.vm->configureAuthentication(&auth);
        f.vm->startRecording();
        const QString limit = QStringLiteral("On-device captions have a language limit.");
        emit f.socket->statusReceived({StatusReason::ServerWarning, limit});
        QVERIFY(f.vm->notificationPersists());
        // What the backend learned for the session is good news, which never hides a limit.
        emit f.socket->statusReceived(
            {StatusReason::ServerNotice,
             QStringLiteral("2 terms added to this session's recogniser.")});
        QCOMPARE(f.vm->notificationMessage(), limit);
        emit f.socket->statusReceived({StatusReason::Cleared, QString()});
        QCOMPARE(f.vm->notificationMessage(), limit);
        f.vm->stopRecording();
        f.vm->startRecording(); // the next session's backend says again what still holds
        QVERIFY(!f.vm->hasNotification());

        // Where the backend is not the app's own, nothing is claimed.
        Fixture elsewhere;
        elsewhere.vm->settings()->setTranslationLanguage(QStringLiteral("DE"));
        QVERIFY(elsewhere.vm->translationUnavailableNote().isEmpty());
    }

    void aStalledSessionSaysSoUntilTheUserActs() {
        Fixture f;
        FakeAuthState auth;
        auth.user = user(QStringLiteral("id-token"));
        f.vm->configureAuthentication(&auth);
        f.vm->startRecording();
        QVERIFY(!f.vm->isStalled());

        emit f.socket->statusReceived({StatusReason::ServerError, QStringLiteral("unauthorized")});
        // A new attempt's progress does not hide why the last one failed.
        emit f.socket->statusReceived(
            {StatusReason::Progress, QStringLiteral("Connecting to transcription service...")});
        QCOMPARE(f.vm->notificationMessage(), QStringLiteral("unauthorized"));

        emit f.socket->stalled({StatusReason::ServerError, QStringLiteral("unauthorized")});
        QVERIFY(f.vm->isStalled());
        QVERIFY(f.vm->isRecording()); // the session goes on; it only shows that it is stuck
        QVERIFY(f.vm->notificationOffersRetry());
        QVERIFY(f.vm->notificationPersists());
        QCOMPARE(f.vm->notificationKind(), NotificationKind::Error);
        emit f.socket->statusReceived({StatusReason::Cleared, QString()});
        QCOMPARE(f.vm->notificationMessage(), QStringLiteral("unauthorized"));
        // Nor does anything else that clears passing banners: a profile read, good news.
        f.profiles->callback(UserProfile{QStringLiteral("Ada")});
        emit f.socket->statusReceived(
            {StatusReason::CaptureStarted, QStringLiteral("Microphone capture started.")});
        QCOMPARE(f.vm->notificationMessage(), QStringLiteral("unauthorized"));
        QVERIFY(f.vm->notificationOffersRetry());

        // Retry connects afresh with the same configuration and source.
        f.vm->retryConnection();
        QCOMPARE(f.socket->starts.size(), 2);
        QCOMPARE(f.socket->starts[1].config, f.socket->starts[0].config);
        QVERIFY(!f.vm->isStalled());
        QVERIFY(!f.vm->hasNotification());

        // A stall that ends by itself takes its banner along; a stop ends any stall.
        emit f.socket->stalled({StatusReason::Unanswered, QStringLiteral("not answering")});
        emit f.socket->resumed();
        QVERIFY(!f.vm->isStalled());
        QVERIFY(!f.vm->hasNotification());
        emit f.socket->stalled({StatusReason::NoAudio, QStringLiteral("no audio")});
        f.vm->stopRecording();
        QVERIFY(!f.vm->isStalled());
        QVERIFY(!f.vm->hasNotification());
        emit f.socket->stalled({StatusReason::NoAudio, QStringLiteral("late")}); // after the stop
        QVERIFY(!f.vm->isStalled());
    }

    void signingOutStopsTheSession() {
        Fixture f;
        FakeAuthState auth;
        auth.user = user(QStringLiteral("id-token"));
        f.vm->configureAuthentication(&auth);
        f.vm->startRecording();
        auth.user.reset();
        f.vm->configureAuthentication(&auth);
        QVERIFY(!f.vm->isRecording());
        QVERIFY(!f.vm->hasTokenProvider());
        QCOMPARE(f.profiles->stops, 1);
        f.vm->configureAuthentication(nullptr);
        f.vm->startRecording();
        QVERIFY(f.vm->isDemoRunning());
    }

    void damagedSettingsFileIsReported() {
        struct BrokenStore : MemoryPreferenceStore {
            QString problem() const override {
                return QStringLiteral("Your settings file was damaged");
            }
        } store;
        ManualClock clock;
        SessionServices services(store, clock);
        auto socket = std::make_unique<FakeTranscriptionStream>();
        FakeTranscriptionStream *stream = socket.get();
        services.socket = std::move(socket);
        TranscriptionViewModel vm(std::move(services));
        QCOMPARE(vm.notificationKind(), NotificationKind::Warning);
        QVERIFY(vm.notificationMessage().contains("damaged"));
        // Signing in and starting a session do not wipe it away before it is read.
        FakeAuthState auth;
        auth.user = user(QStringLiteral("id-token"));
        vm.configureAuthentication(&auth);
        vm.startRecording();
        emit stream->statusReceived({StatusReason::Cleared, QString()});
        QVERIFY(vm.notificationMessage().contains("damaged"));
        QVERIFY(vm.notificationPersists());
        vm.clearNotification(); // the user dismisses it
        QVERIFY(!vm.hasNotification());
    }

    void unsavedChangesAreReported() {
        struct FailingStore : MemoryPreferenceStore {
            void setValue(const QString &key, const QJsonValue &value) override {
                MemoryPreferenceStore::setValue(key, value);
                reportProblem(QStringLiteral("Your settings could not be saved: disk full."));
            }
        } store;
        ManualClock clock;
        SessionServices services(store, clock);
        TranscriptionViewModel vm(std::move(services));
        QVERIFY(!vm.hasNotification());
        vm.settings()->setNotepadText(QStringLiteral("a note"));
        QCOMPARE(vm.notificationKind(), NotificationKind::Warning);
        QCOMPARE(vm.notificationMessage(),
                 QStringLiteral("Your settings could not be saved: disk full."));
    }
};

QTEST_GUILESS_MAIN(TestViewModel)
#include "tst_view_model.moc"
