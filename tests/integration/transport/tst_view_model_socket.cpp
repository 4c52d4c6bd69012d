/*
 * Drives a view model, a real socket client and an in-process backend together, and checks both
 * what the backend recorded and what the user would see. Each test builds a Workspace from a
 * backend script, starts recording and waits with QTRY macros, because messages cross a real
 * socket and arrive through the event loop. Script lines that wait for an event fix the order
 * between the two sides. Connections are counted from 1 in the backend's journal, and timings are
 * scaled down so that timeouts happen within a test's patience.
 */
#include "fakes.h"
#include "local_backend.h"
#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"
#include "transport/audio/audio_capture_starter.h"
#include "transport/socket_protocol.h"
#include "transport/websocket_service.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace lexavo;
using namespace std::chrono_literals;

namespace {

// Stands in for an installed translation: the texts it knows come back in other words.
class WordsTranslator : public QTranslator {
public:
    explicit WordsTranslator(QHash<QString, QString> words)
        : m_words(std::move(words)) {}
    // A QTranslator without a loaded file reports itself empty, and installTranslator() then
    // returns false. The override makes the installation succeed.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override {
        // Context and disambiguation are ignored. An unknown text gives a null string, on which Qt
        // falls back to the source text.
        return m_words.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_words;
};

} // namespace

// The session controller driving the real socket client against the loopback backend.
class TestViewModelSocket : public QObject {
    Q_OBJECT

    struct Workspace {
        // The signed-in user carries idToken, while freshToken is what the fake sign-in gives out
        // on request. Keeping them apart lets a session start with an accepted token and still
        // present a refused one to the backend.
        explicit Workspace(const QByteArray &script,
                           const QString &idToken = LocalBackend::acceptedToken,
                           const QString &freshToken = LocalBackend::acceptedToken,
                           AudioCaptureStarter audio = {})
            : backend(script) {
            SessionServices services(store, clock);
            // The scaled timing is set before the client is built, so the client and the view
            // model work with the same values.
            services.timing = Timing().scaledDown(10);
            auto client = std::make_unique<WebSocketService>(backend.url(), services.timing, audio);
            // The plain pointer has to be taken before the move, which leaves the unique_ptr null.
            socket = client.get();
            services.socket = std::move(client);
            services.profiles.reset(profiles);
            viewModel = std::make_unique<TranscriptionViewModel>(std::move(services));
            auth.user =
                AuthUser{QStringLiteral("uid-1"), QStringLiteral("a@example.com"), {}, {}, idToken};
            auth.freshToken = TextResult::success(freshToken);
            // The user and the fresh token are filled in first, so the view model finds a complete
            // sign-in from the start.
            viewModel->configureAuthentication(&auth);
        }
        // Members are destroyed in reverse order: the view model goes first, while the backend,
        // store, clock and sign-in it works with still exist.
        LocalBackend backend;
        MemoryPreferenceStore store;
        SystemClock clock;
        FakeAuthState auth;
        WebSocketService *socket = nullptr;                  ///< owned by the view model
        FakeProfileSource *profiles = new FakeProfileSource; ///< owned by the view model
        std::unique_ptr<TranscriptionViewModel> viewModel;
    };

private slots:
    void recordingStreamsTheSessionConfigurationAndShowsTokens() {
        // The first wait holds the tokens until the configuration has arrived, the second holds
        // the last words until Stop. The final " Hello" and the pending " wor" thus become " Hello
        // world.": the final " world." replaces the pending text and is not added to it.
        Workspace w(
            "{\"action\":\"wait\",\"for\":\"config\"}\n"
            "{\"tokens\":[{\"text\":\" "
            "Hello\",\"is_final\":true,\"speaker\":2,\"language\":\"en\"},"
            "{\"text\":\" "
            "Hallo\",\"is_final\":true,\"speaker\":2,\"translation_status\":\"translation\"},"
            "{\"text\":\" wor\",\"speaker\":2}]}\n"
            "{\"action\":\"wait\",\"for\":\"end_of_audio\"}\n"
            "{\"tokens\":[{\"text\":\" world.\",\"is_final\":true,\"speaker\":2}]}\n"
            "{\"finished\":true}\n");
        // The codes are given with a space and in capitals on purpose: " EN" and "RU" have to
        // reach the backend as "en" and "ru".
        w.viewModel->settings()->setTranscriptionLanguages(
            {QStringLiteral(" EN"), QStringLiteral("ru")});
        w.viewModel->settings()->setTranslationLanguage(QStringLiteral("RU"));
        w.viewModel->startRecording();

        QTRY_COMPARE(w.backend.count(1, "config"), 1);
        // Both sides are compared as parsed objects, so key order does not matter. The expected
        // message is built from the current settings, which must not change between the start and
        // this line.
        QCOMPARE(w.backend.first(1, "config").detail.value("message").toObject(),
                 QJsonDocument::fromJson(makeConfigMessage(w.viewModel->makeWebSocketConfig()))
                     .object());
        QCOMPARE(w.backend.first(1, "config")
                     .detail.value("message")
                     .toObject()
                     .value("translation")
                     .toObject(),
                 QJsonObject({{"type", "two_way"}, {"language_a", "en"}, {"language_b", "ru"}}));
        // The session must have asked for a newly issued token instead of reusing the one at hand.
        QVERIFY(w.auth.lastForceRefresh);

        // Three tokens give one transcription segment: the two spoken ones share speaker 2, and
        // the one marked as a translation goes to the other list.
        QTRY_COMPARE(w.viewModel->transcriptionSegments().size(), 1);
        QCOMPARE(w.viewModel->transcriptionSegments().at(0).finalText, QStringLiteral(" Hello"));
        QCOMPARE(w.viewModel->transcriptionSegments().at(0).tempText, QStringLiteral(" wor"));
        QCOMPARE(w.viewModel->transcriptionSegments().at(0).speaker, 2);
        QCOMPARE(w.viewModel->translationSegments().at(0).finalText, QStringLiteral(" Hallo"));
        QVERIFY(!w.viewModel->hasNotification()); // the empty status after the acknowledgement

        // Stop: the words still pending stay until the end of audio has made them final.
        w.viewModel->stopRecording();
        // Recording ends at once for the user, although the socket is still open and the last
        // words have yet to arrive.
        QVERIFY(!w.viewModel->isRecording());
        QCOMPARE(w.viewModel->transcriptionSegments().at(0).tempText, QStringLiteral(" wor"));
        QTRY_COMPARE(w.backend.count(1, "close"), 1);
        const QStringList kinds = w.backend.kinds(1);
        // Only the last two events are compared, so the check does not depend on what was sent
        // before Stop.
        QCOMPARE(kinds.mid(kinds.size() - 2), QStringList({"end_of_audio", "close"}));
        // Code 1000 is the normal closure of the WebSocket protocol, as opposed to a dropped or
        // refused connection.
        QCOMPARE(w.backend.first(1, "close").detail.value("code").toInt(), 1000);
        QCOMPARE(w.viewModel->transcriptionSegments().at(0).finalText,
                 QStringLiteral(" Hello world."));
        QCOMPARE(w.viewModel->transcriptionSegments().at(0).tempText, QString());
    }

    // Every step of a session leaves a line to read afterwards, and none of them holds the token.
    void aSessionIsLoggedWithoutItsToken() {
        // The message handler is a plain function pointer, so its lambda cannot capture anything
        // and needs a static list. Clearing it drops lines from an earlier run.
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &context, const QString &text) {
                // The category is put before the text, which gives lines such as "lexavo.session:
                // recording starts" for the search below.
                lines << QStringLiteral("%1: %2").arg(QLatin1String(context.category), text);
            });
        {
            // The inner scope destroys the workspace before the old handler returns, so lines
            // logged during teardown are collected and searched too.
            Workspace w("{\"tokens\":[{\"text\":\" Hello\",\"is_final\":true}]}\n");
            w.viewModel->startRecording();
            QTRY_COMPARE(w.viewModel->transcriptionSegments().size(), 1);
            w.viewModel->stopRecording();
            QTRY_COMPARE(w.backend.count(1, "close"), 1);
        }
        qInstallMessageHandler(previous);
        const QString log = lines.join(u'\n');
        // On a failure the missing line is printed together with the whole log.
        for (const char *expected :
             {"lexavo.session: recording starts", "lexavo.socket: connecting to ws://127.0.0.1",
              "lexavo.socket: status: Transcription socket authenticated.",
              "lexavo.session: recording stops", "lexavo.socket: session stops"})
            QVERIFY2(log.contains(QLatin1String(expected)), qPrintable(expected + (u'\n' + log)));
        QVERIFY(!log.contains(LocalBackend::acceptedToken));
    }

    void statusTextsBecomeTheBanner_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        // Scripts in these rows have no wait, so the backend's message needs no audio to set it
        // off.
        QTest::newRow("server error") << QByteArray("{\"error\":\"Translation unavailable\"}")
                                      << "Translation unavailable" << int(NotificationKind::Error);
        // The backend's words do not decide: an error is red even when it sounds harmless.
        QTest::newRow("server error in mild words")
            << QByteArray("{\"error\":\"Backend busy, try later\"}") << "Backend busy, try later"
            << int(NotificationKind::Error);
        // The code and the message are joined into one text: 503 and "Service overloaded" become
        // "Soniox 503: Service overloaded".
        QTest::newRow("speech service error in mild words")
            << QByteArray("{\"error_code\":503,\"error_message\":\"Service overloaded\"}")
            << "Soniox 503: Service overloaded" << int(NotificationKind::Error);
        // Without an acknowledgement the empty status that would clear the banner does not come,
        // so the warning stays long enough to be seen.
        QTest::newRow("speech service lost")
            << QByteArray("{\"type\":\"soniox_disconnected\"}\n{\"action\":\"no_ack\"}")
            << "Soniox disconnected; reconnecting..." << int(NotificationKind::Warning);
        // The progress text is visible only while the acknowledgement is outstanding, which the
        // script prolongs by never sending one.
        QTest::newRow("plain progress")
            << QByteArray("{\"action\":\"no_ack\"}") << "Authenticating transcription socket..."
            << int(NotificationKind::Success);
    }

    void statusTextsBecomeTheBanner() {
        QFETCH(QByteArray, script);
        QFETCH(QString, message);
        QFETCH(int, kind);
        Workspace w(script);
        w.viewModel->startRecording();
        // Only the message is waited for. The kind is read straight afterwards, so it has to be in
        // place together with the text.
        QTRY_COMPARE(w.viewModel->notificationMessage(), message);
        QCOMPARE(int(w.viewModel->notificationKind()), kind);
    }

    // A translation changes what the user reads, never the kind of banner: that is decided from
    // the English words, also for a capture's report, which crosses the audio seam as a text.
    void aTranslatedStatusKeepsTheKindOfItsEnglishWords_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("microphoneDenied");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<int>("kind");
        // In each row the translated words suggest another kind than the English ones, so a
        // decision made from the displayed text would fail.
        QTest::newRow("warning in words without a warning word")
            << QByteArray("{\"type\":\"soniox_disconnected\"}\n{\"action\":\"no_ack\"}") << false
            << "Soniox disconnected; reconnecting..."
            << "Sprachdienst getrennt, neuer Versuch..." << int(NotificationKind::Warning);
        QTest::newRow("progress in words with a warning word")
            << QByteArray("{\"action\":\"no_ack\"}") << false
            << "Authenticating transcription socket..."
            << "Anmeldung läuft (ohne Zeitlimit)..." << int(NotificationKind::Success);
        // The script is empty because this failure comes from the capture and not from the
        // backend.
        QTest::newRow("capture failure in words without an error word")
            << QByteArray() << true << QString::fromUtf8(MicrophoneCapture::deniedText)
            << "Mikrofonzugriff verweigert. In den Systemeinstellungen freigeben."
            << int(NotificationKind::Error);
    }

    void aTranslatedStatusKeepsTheKindOfItsEnglishWords() {
        QFETCH(QByteArray, script);
        QFETCH(bool, microphoneDenied);
        QFETCH(QString, english);
        QFETCH(QString, translation);
        QFETCH(int, kind);
        // The translator is installed before the workspace exists, so it covers every text the
        // session produces. Being declared first, it also outlives both the guard and the
        // workspace.
        WordsTranslator translator({{english, translation}});
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // A failing QTRY or QVERIFY returns from the function early. The guard removes the
        // translator on that path as well, or later tests would see translated texts.
        const auto uninstall =
            qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        AudioCaptureOptions denied;
        // The permission check answers with a refusal by itself, so the result does not depend on
        // the machine's microphone settings.
        denied.microphone.permission = [] { return false; };
        Workspace w(script, LocalBackend::acceptedToken, LocalBackend::acceptedToken,
                    microphoneDenied ? makeAudioCaptureStarter(denied) : AudioCaptureStarter());
        // The microphone has to be the source, otherwise the refused permission would play no
        // part.
        w.viewModel->settings()->setAudioSource(AudioSource::Mic);
        // The spy is connected before the start so that it also catches the first status.
        QSignalSpy statuses(w.socket, &TranscriptionStream::statusReceived);
        w.viewModel->startRecording();

        QTRY_COMPARE(w.viewModel->notificationMessage(), translation);
        QCOMPARE(int(w.viewModel->notificationKind()), kind);
        // Later statuses may follow the one on display, so the spy is searched for the displayed
        // text instead of taking the last entry. This checks the kind on the status itself, apart
        // from what the view model made of it.
        const auto shown = std::find_if(statuses.begin(), statuses.end(), [&](const auto &args) {
            return args.at(0).template value<SessionStatus>().text == translation;
        });
        // This check has to come before the iterator is dereferenced in the next line.
        QVERIFY(shown != statuses.end());
        QCOMPARE(int(shown->at(0).value<SessionStatus>().kind()), kind);
    }

    void aDeadSessionShowsAsStalledWithTheBackendsReason_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("reason");
        // Here the verifier refuses the token, so no script is needed. In the next row the token
        // is a good one and the refusal is played by the script, ending with close code 1008, a
        // policy violation in the WebSocket protocol.
        QTest::newRow("token refused")
            << QByteArray() << QStringLiteral("stolen") << QStringLiteral("Invalid ID token.");
        // A backend that answers with a bare protocol word: the user reads what it means.
        QTest::newRow("token refused in a protocol word")
            << QByteArray("{\"action\":\"no_ack\"}\n{\"error\":\"unauthorized\"}\n"
                          "{\"action\":\"close\",\"code\":1008}")
            << LocalBackend::acceptedToken
            << QStringLiteral("The transcription service did not accept your sign-in. Sign out and "
                              "sign in again.");
        QTest::newRow("never acknowledged")
            << QByteArray("{\"action\":\"no_ack\"}") << LocalBackend::acceptedToken
            << QStringLiteral("The transcription service is not answering. Captions have stopped.");
    }

    void aDeadSessionShowsAsStalledWithTheBackendsReason() {
        QFETCH(QByteArray, script);
        QFETCH(QString, token);
        QFETCH(QString, reason);
        Workspace w(script, LocalBackend::acceptedToken, token);
        w.viewModel->startRecording();
        QTRY_VERIFY_WITH_TIMEOUT(w.viewModel->isStalled(), 5000);
        // Stalled and recording hold at the same time: a dead connection does not end the
        // recording by itself.
        QVERIFY(w.viewModel->isRecording());
        QCOMPARE(w.viewModel->notificationMessage(), reason);
        QCOMPARE(w.viewModel->notificationKind(), NotificationKind::Error);
        QVERIFY(w.viewModel->notificationOffersRetry());
        // It stays until the user acts, whatever else clears banners meanwhile (the profile
        // read once a minute): Retry connects afresh.
        w.profiles->callback(UserProfile{QStringLiteral("Ada")});
        // A fixed wait is needed because nothing is supposed to change. A QTRY check would pass on
        // its first look, before a late clearing could happen.
        QTest::qWait(300);
        QVERIFY(w.viewModel->isStalled());
        QCOMPARE(w.viewModel->notificationMessage(), reason);
        QVERIFY(w.viewModel->notificationOffersRetry());
        // The count is taken before the retry, so only a connection opened from here on can raise
        // it.
        const int connections = w.backend.record().connectionCount();
        w.viewModel->retryConnection();
        QTRY_VERIFY(w.backend.record().connectionCount() > connections);
    }

    // After Stop the socket stays open for the last words; whatever the backend says about
    // the session's end in that time reaches the banner too.
    void whatTheBackendSaysAfterStopIsShown_data() {
        QTest::addColumn<QByteArray>("said");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::newRow("backend error")
            << QByteArray("{\"error\":\"The last sentence could not be translated.\"}")
            << "The last sentence could not be translated." << int(NotificationKind::Error);
        QTest::newRow("speech service error")
            << QByteArray("{\"error_code\":500,\"error_message\":\"Stream ended early\"}")
            << "Soniox 500: Stream ended early" << int(NotificationKind::Error);
        QTest::newRow("warning") << QByteArray("{\"warning\":\"The recording limit was reached.\"}")
                                 << "The recording limit was reached."
                                 << int(NotificationKind::Warning);
    }
    void whatTheBackendSaysAfterStopIsShown() {
        QFETCH(QByteArray, said);
        QFETCH(QString, message);
        QFETCH(int, kind);
        // The message under test sits behind the wait for the end of audio, so it cannot arrive
        // before Stop. The finished line after it ends the session.
        Workspace w("{\"action\":\"wait\",\"for\":\"end_of_audio\"}\n" + said +
                    "\n{\"finished\":true}\n");
        w.viewModel->startRecording();
        QTRY_COMPARE(w.backend.count(1, "config"), 1);
        // Stopping only after the banner has cleared makes sure that the session was acknowledged
        // and that a banner seen later comes from the message sent after Stop.
        QTRY_VERIFY(!w.viewModel->hasNotification()); // acknowledged
        w.viewModel->stopRecording();
        QTRY_COMPARE(w.viewModel->notificationMessage(), message);
        QCOMPARE(int(w.viewModel->notificationKind()), kind);
        QVERIFY(!w.viewModel->isRecording());
    }

    void aSecondSessionStartsItsOwnSegments() {
        // The connection lines divide the script, so each session gets its own sentence and the
        // origin of a segment can be told from its text.
        Workspace w("{\"connection\":1}\n"
                    "{\"tokens\":[{\"text\":\"That was the agenda.\",\"is_final\":true}]}\n"
                    "{\"connection\":2}\n"
                    "{\"tokens\":[{\"text\":\"Hello everyone.\",\"is_final\":true}]}\n");
        w.viewModel->startRecording();
        QTRY_COMPARE(w.viewModel->transcriptionSegments().size(), 1);
        w.viewModel->stopRecording();
        // The second session starts without waiting for the first socket to close. The first
        // sentence has already arrived by then, so it must stay at index 0 and the new one must
        // open index 1 instead of being joined to it.
        w.viewModel->startRecording();
        QTRY_COMPARE(w.viewModel->transcriptionSegments().size(), 2);
        QCOMPARE(w.viewModel->transcriptionSegments().at(0).finalText,
                 QStringLiteral("That was the agenda."));
        QCOMPARE(w.viewModel->transcriptionSegments().at(1).finalText,
                 QStringLiteral("Hello everyone."));
    }

    // Only the signed-in user's token is a placeholder here, while the fresh one would be
    // accepted. The session must therefore hold back because of the former.
    void placeholderTokenNeverOpensTheSocket() {
        Workspace w("", QStringLiteral("mock-id-token"));
        w.viewModel->startRecording();
        // The absence of a connection can only be checked after giving it time to appear; a QTRY
        // comparison with 0 would succeed immediately.
        QTest::qWait(300);
        QCOMPARE(w.backend.record().connectionCount(), 0);
        QVERIFY(w.viewModel->isRecording());
    }
};

// The guiless main creates a QCoreApplication, which supplies the event loop for sockets and
// timers without needing a display.
QTEST_GUILESS_MAIN(TestViewModelSocket)
#include "tst_view_model_socket.moc"
