// The on-device engine inside lexavo-server's core on 127.0.0.1: real PocketSphinx decoders and
// Apertium pipelines, reached over the real socket and HTTP API.

#include "api/api_routes.h"
#include "backend_server.h"
#include "domain/session_status.h"
#include "engine_client.h"
#include "ondevice/on_device_engine.h"
#include "transport/websocket_service.h"

#include <QCommandLineParser>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

using namespace lexavo;
using namespace lexavo::server;
using namespace std::chrono_literals;

namespace {

const QString token = QStringLiteral("engine-token");

QJsonObject sessionConfig(const QString &language, const QString &target) {
    QJsonObject translation{{QStringLiteral("type"), QStringLiteral("one_way")}};
    if (!target.isEmpty())
        translation.insert(QStringLiteral("target_language"), target);
    return {{QStringLiteral("model"), QStringLiteral("stt-rt-v3")},
            {QStringLiteral("audio_format"), QStringLiteral("pcm_s16le")},
            {QStringLiteral("sample_rate"), 16000},
            {QStringLiteral("num_channels"), 1},
            {QStringLiteral("language"), language},
            {QStringLiteral("language_hints"), QJsonArray{language}},
            {QStringLiteral("enable_streaming_translation"), !target.isEmpty()},
            {QStringLiteral("translation"), translation}};
}

// Speech spoken by espeak-ng at build time: 16 kHz mono signed 16-bit samples.
QByteArray spokenFixture(const QString &name) {
    QFile file(QStringLiteral(LEXAVO_SPEECH_DIR "/%1.raw").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing speech fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

int countOf(const QString &text, const QString &word) {
    return int(text.toLower().count(word));
}

QStringList notices(const EngineClient &client) {
    QStringList found;
    for (const EngineClient::Frame &frame : client.frames()) {
        if (frame.message.contains(QStringLiteral("notice")))
            found.append(frame.message.value(QStringLiteral("notice")).toString());
    }
    return found;
}

// The contract's batch rule, checked on every batch of a stream: per list (transcription,
// translation), the tokens that became final come first and the non-final set follows; every
// token is a word with its own leading space (or the empty token that clears the set).
QString batchRuleViolation(const QList<EngineClient::Frame> &batches) {
    for (qsizetype i = 0; i < batches.size(); ++i) {
        bool seenPending[2] = {false, false};
        for (const QJsonValue &value :
             batches[i].message.value(QStringLiteral("tokens")).toArray()) {
            const QJsonObject t = value.toObject();
            const bool translation = t.contains(QStringLiteral("translation_status"));
            const bool final = t.value(QStringLiteral("is_final")).toBool();
            const QString text = t.value(QStringLiteral("text")).toString();
            if (final && seenPending[translation])
                return QStringLiteral("batch %1: a final token after a non-final one").arg(i);
            seenPending[translation] = seenPending[translation] || !final;
            if (!(text.isEmpty() && !final) &&
                (!text.startsWith(QLatin1Char(' ')) || text.trimmed().contains(QLatin1Char(' '))))
                return QStringLiteral("batch %1: \"%2\" is not one word with a leading space")
                    .arg(i)
                    .arg(text);
            if (t.value(QStringLiteral("speaker")).toInt() != 1)
                return QStringLiteral("batch %1: speaker is not 1").arg(i);
        }
    }
    return {};
}

} // namespace

class TestOnDeviceEngine : public QObject {
    Q_OBJECT

    std::unique_ptr<BackendServer> server;
    QNetworkAccessManager http;

    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server->port())); }
    QUrl socketUrl() const {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(server->port()));
    }

private slots:
    void initTestCase() {
        QString error;
        std::optional<Engine> engine = onDeviceEngine().create(QCommandLineParser(), &error);
        QVERIFY2(engine, qPrintable(error));
        server = std::make_unique<BackendServer>(
            std::make_unique<AcceptedTokensVerifier>(QSet<QString>{token}),
            std::move(engine->recognisers), engine->translator);
        registerApiRoutes(*server);
        QVERIFY(server->listen() != 0);
    }

    // One spoken sentence in real time: English captions, then their Spanish translation.
    void speechBecomesCaptionsAndTranslation() {
        EngineClient client(socketUrl());
        QVERIFY(client.begin(token));
        client.configure(sessionConfig(QStringLiteral("en"), QStringLiteral("es")));
        client.stream(spokenFixture(QStringLiteral("weather")), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(client.finalText(), QStringLiteral("park")) > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!client.finalText(true).isEmpty(), 5000);

        const QString english = client.finalText();
        const QStringList content{QStringLiteral("weather"), QStringLiteral("nice"),
                                  QStringLiteral("today"), QStringLiteral("going"),
                                  QStringLiteral("park")};
        const auto heard = std::count_if(content.cbegin(), content.cend(), [&](const QString &w) {
            return countOf(english, w) == 1;
        });
        QVERIFY2(heard >= 3 && countOf(english, QStringLiteral("weather")) == 1,
                 qPrintable(english));
        QVERIFY2(english.startsWith(QStringLiteral(" The")) && english.endsWith(QLatin1Char('.')),
                 qPrintable(english));

        const QList<EngineClient::Frame> batches = client.batches();
        const auto firstWith = [&batches](bool final) {
            for (qsizetype i = 0; i < batches.size(); ++i) {
                for (const QJsonValue &t : batches[i].message.value("tokens").toArray()) {
                    if (t.toObject().value("is_final").toBool() == final &&
                        !t.toObject().value("text").toString().isEmpty())
                        return i;
                }
            }
            return qsizetype(-1);
        };
        QVERIFY(firstWith(false) >= 0);
        QVERIFY2(firstWith(false) < firstWith(true), "non-final words come before final ones");
        const QString violation = batchRuleViolation(batches);
        QVERIFY2(violation.isEmpty(), qPrintable(violation));

        const QString spanish = client.finalText(true);
        QVERIFY2(spanish.contains(QStringLiteral("parque")), qPrintable(spanish));
        for (const EngineClient::Frame &batch : batches) {
            for (const QJsonValue &t : batch.message.value("tokens").toArray()) {
                const bool translation = t.toObject().contains("translation_status");
                QCOMPARE(t.toObject().value("language").toString(),
                         translation ? QStringLiteral("es") : QStringLiteral("en"));
            }
        }
    }

    // Audio that stops in the middle of speech leaves words pending until the end-of-audio frame.
    void endOfAudioMakesPendingWordsFinal() {
        EngineClient client(socketUrl());
        QVERIFY(client.begin(token));
        client.configure(sessionConfig(QStringLiteral("en"), QString()));
        client.stream(spokenFixture(QStringLiteral("football-cut")), 0.5);
        QTRY_VERIFY_WITH_TIMEOUT(!client.batches().isEmpty(), 10000);
        QTest::qWait(300); // nothing more is decoded; no utterance end was heard
        QVERIFY2(client.finalText().isEmpty(), qPrintable(client.finalText()));

        client.endOfAudio();
        QTRY_VERIFY_WITH_TIMEOUT(client.finished(), 5000);
        QCOMPARE(countOf(client.finalText(), QStringLiteral("football")), 1);
        const QJsonArray last = client.batches().last().message.value("tokens").toArray();
        QVERIFY(std::all_of(last.begin(), last.end(), [](const QJsonValue &t) {
            return t.toObject().value("is_final").toBool();
        }));
    }

    void translateRoute_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected"); // the translation, or a part of "detail"
        QTest::newRow("into Spanish")
            << QByteArray(
                   R"({"text":"Good morning","source_language":"en","target_language":"es"})")
            << 200 << QStringLiteral("Buenos días");
        QTest::newRow("no source means English")
            << QByteArray(R"({"text":"Good morning","target_language":"es"})") << 200
            << QStringLiteral("Buenos días");
        QTest::newRow("back into English")
            << QByteArray(R"({"text":"Buenos días","source_language":"es","target_language":"en"})")
            << 200 << QStringLiteral("Good morning");
        QTest::newRow("pair not installed")
            << QByteArray(
                   R"({"text":"Good morning","source_language":"en","target_language":"ru"})")
            << 422 << QStringLiteral("cannot translate English into Russian");
    }

    void translateRoute() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, expected);
        QNetworkRequest request(baseUrl().resolved(QUrl(QStringLiteral("/api/translate/"))));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        std::unique_ptr<QNetworkReply> reply(http.post(request, body));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        if (status == 200)
            QCOMPARE(answer.value("translated_text").toString(), expected);
        else
            QVERIFY2(answer.value("detail").toString().contains(expected),
                     qPrintable(answer.value("detail").toString()));
    }

    // The app asks for Russian speech translated into Russian: it is told once, in a warning
    // banner, and the session goes on in English without reconnecting.
    void unservedLanguagesAreSaidOnce() {
        Timing timing;
        WebSocketService service(baseUrl(), timing);
        QSignalSpy tokens(&service, &TranscriptionStream::tokensReceived);
        QSignalSpy statuses(&service, &TranscriptionStream::statusReceived);
        WebSocketConfig config;
        config.model = QStringLiteral("stt-rt-v3");
        config.language = QStringLiteral("ru");
        config.languageHints = {QStringLiteral("ru")};
        config.translation.type = QStringLiteral("one_way");
        config.translation.targetLanguage = QStringLiteral("ru");
        service.start(config, AudioSource::Mic,
                      [](const TextCallback &done) { done(TextResult::success(token)); });

        const auto warnings = [&statuses] {
            QStringList found;
            for (const QList<QVariant> &status : statuses) {
                const SessionStatus s = status.at(0).value<SessionStatus>();
                if (s.reason == StatusReason::ServerWarning)
                    found.append(s.text);
            }
            return found;
        };
        QTRY_COMPARE_WITH_TIMEOUT(warnings().size(), 1, 30000);
        const QString warning = warnings().first();
        QVERIFY2(warning.contains(QStringLiteral("English only")), qPrintable(warning));
        QVERIFY2(warning.contains(QStringLiteral("cannot translate English into Russian")),
                 qPrintable(warning));

        const QByteArray speech = spokenFixture(QStringLiteral("football"));
        for (qsizetype at = 0; at < speech.size(); at += 3200)
            service.sendAudioChunk(speech.mid(at, 3200));
        QTRY_VERIFY_WITH_TIMEOUT(!tokens.isEmpty(), 10000);
        QCOMPARE(warnings().size(), 1);
        for (const QList<QVariant> &status : statuses) {
            const SessionStatus s = status.at(0).value<SessionStatus>();
            QVERIFY2(s.reason != StatusReason::Reconnecting && s.kind() != NotificationKind::Error,
                     qPrintable(s.text));
        }
        service.stop();
    }

    void twoSessionsAtOnceHearTheirOwnWords() {
        EngineClient weather(socketUrl());
        EngineClient football(socketUrl());
        QVERIFY(weather.begin(token));
        QVERIFY(football.begin(token));
        // One session says what it is about, in the app's form, with a term it is taught and one
        // that cannot be said: neither fails the session, and the taught name is not heard in
        // ordinary speech.
        QJsonObject withContext = sessionConfig(QStringLiteral("en"), QString());
        withContext.insert(
            QStringLiteral("context"),
            QJsonObject{
                {QStringLiteral("general"),
                 QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("domain")},
                                        {QStringLiteral("value"), QStringLiteral("lecture")}}}},
                {QStringLiteral("text"), QStringLiteral("A forecast for the weekend.")},
                {QStringLiteral("terms"),
                 QJsonArray{QStringLiteral("Okonkwo"), QStringLiteral("%%")}}});
        weather.configure(withContext);
        football.configure(sessionConfig(QStringLiteral("en"), QString()));
        const QByteArray a = spokenFixture(QStringLiteral("weather"));
        const QByteArray b = spokenFixture(QStringLiteral("football"));
        QElapsedTimer clock;
        clock.start();
        for (qsizetype at = 0; at < std::max(a.size(), b.size()); at += 3200) {
            weather.socket().sendBinaryMessage(a.mid(at, 3200));
            football.socket().sendBinaryMessage(b.mid(at, 3200));
            while (clock.elapsed() < at / 64) // twice real time
                QTest::qWait(5);
        }
        weather.endOfAudio();
        football.endOfAudio();
        QTRY_VERIFY_WITH_TIMEOUT(countOf(weather.finalText(), QStringLiteral("park")) == 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(countOf(football.finalText(), QStringLiteral("football")) == 1,
                                 10000);
        QCOMPARE(countOf(weather.finalText(), QStringLiteral("football")), 0);
        QCOMPARE(countOf(football.finalText(), QStringLiteral("park")), 0);
        QCOMPARE(countOf(weather.finalText(), QStringLiteral("okonkwo")), 0);
        QCOMPARE(notices(weather),
                 QStringList{QStringLiteral("1 term added to this session's recogniser; 1 left out "
                                            "(nothing in it can be said).")});
    }

    // Two sessions at once hear a sentence with two drugs the dictionary lacks: only the one
    // whose context names them hears them, as they were written, and it is told so.
    void termsAreHeardOnlyInTheSessionThatGaveThem() {
        EngineClient taught(socketUrl());
        EngineClient plain(socketUrl());
        QVERIFY(taught.begin(token));
        QVERIFY(plain.begin(token));
        QJsonObject withTerms = sessionConfig(QStringLiteral("en"), QString());
        withTerms.insert(
            QStringLiteral("context"),
            QJsonObject{{QStringLiteral("terms"),
                         QJsonArray{QStringLiteral("Metformin"), QStringLiteral("atorvastatin")}}});
        taught.configure(withTerms);
        plain.configure(sessionConfig(QStringLiteral("en"), QString()));
        const QByteArray speech = spokenFixture(QStringLiteral("medication"));
        QElapsedTimer clock;
        clock.start();
        for (qsizetype at = 0; at < speech.size(); at += 3200) {
            taught.socket().sendBinaryMessage(speech.mid(at, 3200));
            plain.socket().sendBinaryMessage(speech.mid(at, 3200));
            while (clock.elapsed() < at / 64) // twice real time
                QTest::qWait(5);
        }
        taught.endOfAudio();
        plain.endOfAudio();
        QTRY_VERIFY_WITH_TIMEOUT(taught.finished() && plain.finished(), 10000);
        const QString heard = taught.finalText();
        QVERIFY2(heard.contains(QStringLiteral(" Metformin")) &&
                     heard.contains(QStringLiteral(" atorvastatin")),
                 qPrintable(heard));
        QVERIFY2(countOf(plain.finalText(), QStringLiteral("metformin")) == 0 &&
                     countOf(plain.finalText(), QStringLiteral("atorvastatin")) == 0,
                 qPrintable(plain.finalText()));
        QCOMPARE(notices(taught),
                 QStringList{QStringLiteral("2 terms added to this session's recogniser.")});
        QCOMPARE(notices(plain), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestOnDeviceEngine)
#include "tst_on_device_engine.moc"
