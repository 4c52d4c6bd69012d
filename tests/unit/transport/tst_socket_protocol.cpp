#include "domain/notification.h"
#include "transport/socket_protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace lexavo;

Q_DECLARE_METATYPE(lexavo::ServerMessage::Kind)

namespace {

QJsonObject parsed(const QByteArray &json) {
    return QJsonDocument::fromJson(json).object();
}

// "text|final|speaker|translation" for each token, to compare batches in one line.
QString describe(const TokenBatch &tokens) {
    QStringList parts;
    for (const TranscriptionToken &t : tokens) {
        parts << QStringLiteral("%1|%2|%3|%4%5")
                     .arg(t.text, t.isFinal ? QStringLiteral("F") : QStringLiteral("-"))
                     .arg(t.speaker)
                     .arg(t.translationStatus == TranslationStatus::Translation
                              ? QStringLiteral("T")
                              : QStringLiteral("S"),
                          t.language.isEmpty() ? QString() : QLatin1Char('|') + t.language);
    }
    return parts.join(QLatin1Char(';'));
}

} // namespace

class TestSocketProtocol : public QObject {
    Q_OBJECT

private slots:
    void classifiesServerMessages_data() {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<ServerMessage::Kind>("kind");
        QTest::addColumn<QString>("text"); // status text, or the described tokens
        using K = ServerMessage::Kind;

        QTest::newRow("type auth_ok")
            << QByteArray(R"({"type":"auth_ok"})") << K::Authenticated << "";
        QTest::newRow("status READY with space")
            << QByteArray(R"({"status":"READY "})") << K::Authenticated << "";
        QTest::newRow("ack drops its tokens")
            << QByteArray(R"({"status":"ok","tokens":[{"text":"hi"}]})") << K::Authenticated << "";
        QTest::newRow("status with line break")
            << QByteArray("{\"status\":\"\\nConnected\\t\"}") << K::Authenticated << "";
        QTest::newRow("soniox disconnected")
            << QByteArray(R"({"type":"soniox_disconnected"})") << K::SonioxDisconnected << "";
        QTest::newRow("disconnected as status is not")
            << QByteArray(R"({"status":"soniox_disconnected"})") << K::Ignored << "";
        QTest::newRow("empty error falls through")
            << QByteArray(R"({"error":""})") << K::Ignored << "";
        QTest::newRow("error wins over tokens")
            << QByteArray(R"({"error":"busy","tokens":[{"text":"a"}]})") << K::ServerError
            << "busy";
        QTest::newRow("soniox code only") << QByteArray(R"({"error_code":503})") << K::SonioxError
                                          << "Soniox 503: Unknown realtime transcription error.";
        QTest::newRow("soniox code and message")
            << QByteArray(R"({"error_code":400,"error_message":"bad model"})") << K::SonioxError
            << "Soniox 400: bad model";
        QTest::newRow("soniox message only") << QByteArray(R"({"error_message":"bad audio"})")
                                             << K::SonioxError << "Soniox error: bad audio";
        QTest::newRow("error code as a string is no service error")
            << QByteArray(R"({"error_code":"503"})") << K::Ignored << "";
        QTest::newRow("fractional error code is no service error")
            << QByteArray(R"({"error_code":5.5})") << K::Ignored << "";
        QTest::newRow("warning")
            << QByteArray(R"({"warning":"On-device captions have a language limit."})")
            << K::Warning << "On-device captions have a language limit.";
        QTest::newRow("blank warning ignored")
            << QByteArray(R"({"warning":" "})") << K::Ignored << "";
        QTest::newRow("warning that is no text ignored")
            << QByteArray(R"({"warning":5,"tokens":[{"text":"a"}]})") << K::Tokens << "a|-|1|S";
        QTest::newRow("tokens win over a warning")
            << QByteArray(R"({"warning":"w","tokens":[{"text":"a"}]})") << K::Tokens << "a|-|1|S";
        QTest::newRow("notice") << QByteArray(R"({"notice":"12 terms added."})") << K::Notice
                                << "12 terms added.";
        QTest::newRow("a warning wins over a notice")
            << QByteArray(R"({"notice":"n","warning":"w"})") << K::Warning << "w";
        QTest::newRow("blank notice ignored") << QByteArray(R"({"notice":""})") << K::Ignored << "";
        QTest::newRow("error wins over a warning")
            << QByteArray(R"({"warning":"w","error":"busy"})") << K::ServerError << "busy";
        QTest::newRow("empty placeholder token restates nothing")
            << QByteArray(R"({"tokens":[{"text":"","is_final":false,"speaker":1}]})") << K::Tokens
            << "|-|1|S";
        QTest::newRow("end of stream marker")
            << QByteArray(R"({"finished":true})") << K::Ignored << "";
        QTest::newRow("empty tokens") << QByteArray(R"({"tokens":[]})") << K::Ignored << "";
        QTest::newRow("empty object") << QByteArray("{}") << K::Ignored << "";
        QTest::newRow("null keys count as absent")
            << QByteArray(R"({"tokens":null,"status":null,"error":null,"error_code":null})")
            << K::Ignored << "";
        QTest::newRow("batch")
            << QByteArray(
                   R"({"tokens":[{"text":" Hi","is_final":true,"speaker":"2","language":"en"},)"
                   R"({"text":" Hallo","translation_status":"translation","speaker_id":3}]})")
            << K::Tokens << " Hi|F|2|S|en; Hallo|-|3|T";
        QTest::newRow("bare array")
            << QByteArray(R"([{"text":"a","is_final":true}])") << K::Tokens << "a|F|1|S";
        QTest::newRow("empty bare array") << QByteArray("[]") << K::Ignored << "";
        QTest::newRow("wrong typed token: siblings kept")
            << QByteArray(R"({"tokens":[{"text":5},{"text":"b"}]})") << K::Tokens << "b|-|1|S";
        QTest::newRow("wrong typed status: loose decoder")
            << QByteArray(R"({"tokens":[{"text":"a"}],"status":7})") << K::Tokens << "a|-|1|S";
        QTest::newRow("nested result")
            << QByteArray(R"({"result":{"tokens":[{"text":"x"}]}})") << K::Tokens << "x|-|1|S";
        QTest::newRow("single token key")
            << QByteArray(R"({"status":3,"token":{"text":"t","final":true}})") << K::Tokens
            << "t|F|1|S";
        QTest::newRow("blank plain text") << QByteArray(R"({"text":"  "})") << K::Ignored << "";
        QTest::newRow("plain text, non-boolean final")
            << QByteArray(R"({"text":" hello ","is_final":"yes"})") << K::Tokens << " hello |-|1|S";
        QTest::newRow("plain text takes numeric speaker only")
            << QByteArray(
                   R"({"text":"h","is_final":"x","final":true,"speaker":"4","speaker_id":2,"language":"de"})")
            << K::Tokens << "h|F|2|S|de";
        QTest::newRow("soniox extras")
            << QByteArray(
                   R"({"tokens":[{"text":" Да","start_ms":120,"confidence":0.97,"is_final":true}],)"
                   R"("final_audio_proc_ms":480,"total_audio_proc_ms":1e3})")
            << K::Tokens << QString::fromUtf8(" Да|F|1|S");
        QTest::newRow("escaped text") << QByteArray("{\"tokens\":[{\"text\":\"a\\\"b\\u00e9\"}]}")
                                      << K::Tokens << QString::fromUtf8("a\"b\xc3\xa9|-|1|S");
        QTest::newRow("repeated key")
            << QByteArray(R"({"tokens":[{"text":"a","text":"b"}]})") << K::Tokens << "b|-|1|S";
        QTest::newRow("null tokens with type")
            << QByteArray(R"({"tokens":null,"type":"partial"})") << K::Ignored << "";
        QTest::newRow("trailing garbage")
            << QByteArray(R"({"tokens":[{"text":"a"}]} x)") << K::Ignored << "";
        QTest::newRow("not json") << QByteArray("garbage{") << K::Ignored << "";
        QTest::newRow("empty frame") << QByteArray() << K::Ignored << "";
        QTest::newRow("json scalar") << QByteArray("42") << K::Ignored << "";
        QTest::newRow("invalid utf8") << QByteArray("{\"text\":\"\xff\xfe\"}") << K::Ignored << "";
    }

    void classifiesServerMessages() {
        QFETCH(QByteArray, frame);
        QFETCH(ServerMessage::Kind, kind);
        QFETCH(QString, text);
        const ServerMessage message = classifyServerMessage(frame);
        QCOMPARE(message.kind, kind);
        if (kind == ServerMessage::Kind::Tokens)
            QCOMPARE(describe(message.tokens), text);
        else
            QCOMPARE(message.text, text);
    }

    void convertsTokenFields_data() {
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QString>("expected"); // described, or empty when decoding fails

        QTest::newRow("string speaker")
            << QByteArray(R"({"text":"hi","final":true,"speaker":"2"})") << "hi|F|2|S";
        QTest::newRow("speaker 2x falls back to id")
            << QByteArray(R"({"text":"a","speaker":"2x","speaker_id":5})") << "a|-|5|S";
        QTest::newRow("fractional speaker")
            << QByteArray(R"({"text":"a","speaker":2.5})") << "a|-|1|S";
        QTest::newRow("boolean speaker")
            << QByteArray(R"({"text":"a","speaker":true,"speaker_id":"7"})") << "a|-|7|S";
        QTest::newRow("zero speaker") << QByteArray(R"({"text":"a","speaker":0})") << "a|-|1|S";
        QTest::newRow("negative speaker")
            << QByteArray(R"({"text":"a","speaker":-3})") << "a|-|1|S";
        QTest::newRow("speaker id only")
            << QByteArray(R"({"text":"a","speaker_id":4})") << "a|-|4|S";
        QTest::newRow("is_final beats final")
            << QByteArray(R"({"text":"a","is_final":false,"final":true})") << "a|-|1|S";
        QTest::newRow("null is_final uses final")
            << QByteArray(R"({"text":"a","is_final":null,"final":true})") << "a|F|1|S";
        QTest::newRow("translated with spaces")
            << QByteArray(R"({"text":"a","translation_status":" Translated "})") << "a|-|1|T";
        QTest::newRow("original is transcription")
            << QByteArray(R"({"text":"a","translation_status":"original"})") << "a|-|1|S";
        QTest::newRow("language kept as sent")
            << QByteArray(R"({"text":"a","language":"EN"})") << "a|-|1|S|EN";
        QTest::newRow("no text") << QByteArray(R"({"is_final":true})") << "|F|1|S";
        QTest::newRow("wrong text type") << QByteArray(R"({"text":5})") << "";
        QTest::newRow("wrong final type") << QByteArray(R"({"text":"a","final":1})") << "";
        QTest::newRow("wrong language type") << QByteArray(R"({"text":"a","language":2})") << "";
        QTest::newRow("wrong status type")
            << QByteArray(R"({"text":"a","translation_status":[]})") << "";
    }

    void convertsTokenFields() {
        QFETCH(QByteArray, token);
        QFETCH(QString, expected);
        const std::optional<WebSocketToken> decoded = decodeWebSocketToken(parsed(token));
        QCOMPARE(decoded.has_value(), !expected.isEmpty());
        if (decoded)
            QCOMPARE(describe({toTranscriptionToken(*decoded)}), expected);
    }

    void convertedTokensGetFreshIds() {
        const WebSocketToken token{QStringLiteral("a"), false, {}, {}, {}, {}};
        QVERIFY(toTranscriptionToken(token).id != toTranscriptionToken(token).id);
    }

    void parsesFlexibleIntegers_data() {
        QTest::addColumn<QByteArray>("json"); // the value inside [ ]
        QTest::addColumn<bool>("present");
        QTest::addColumn<qint64>("value");
        QTest::newRow("number") << QByteArray("7") << true << qint64(7);
        QTest::newRow("integral double") << QByteArray("3.0") << true << qint64(3);
        QTest::newRow("fraction") << QByteArray("2.5") << false << qint64(0);
        QTest::newRow("too big for 64 bits") << QByteArray("1e30") << false << qint64(0);
        QTest::newRow("string with spaces") << QByteArray(R"(" \n-12\t")") << true << qint64(-12);
        QTest::newRow("plus sign") << QByteArray(R"("+5")") << true << qint64(5);
        QTest::newRow("int64 max")
            << QByteArray(R"("9223372036854775807")") << true << std::numeric_limits<qint64>::max();
        QTest::newRow("int64 min") << QByteArray(R"("-9223372036854775808")") << true
                                   << std::numeric_limits<qint64>::min();
        QTest::newRow("overflow") << QByteArray(R"("9223372036854775808")") << false << qint64(0);
        QTest::newRow("inner space") << QByteArray(R"("1 2")") << false << qint64(0);
        QTest::newRow("fraction string") << QByteArray(R"("1.0")") << false << qint64(0);
        QTest::newRow("sign only") << QByteArray(R"("-")") << false << qint64(0);
        QTest::newRow("blank") << QByteArray(R"("  ")") << false << qint64(0);
        QTest::newRow("arabic-indic digits") << QByteArray(R"("٣")") << false << qint64(0);
        QTest::newRow("bool") << QByteArray("true") << false << qint64(0);
        QTest::newRow("null") << QByteArray("null") << false << qint64(0);
        QTest::newRow("object") << QByteArray("{}") << false << qint64(0);
    }

    void parsesFlexibleIntegers() {
        QFETCH(QByteArray, json);
        QFETCH(bool, present);
        QFETCH(qint64, value);
        const QJsonValue v = QJsonDocument::fromJson("[" + json + "]").array().at(0);
        const std::optional<qint64> result = parseFlexibleInt(v);
        QCOMPARE(result.has_value(), present);
        if (present)
            QCOMPARE(*result, value);
        QVERIFY(!parseFlexibleInt(QJsonValue(QJsonValue::Undefined)));
    }

    void recognisesAcknowledgementWords() {
        for (const char *word : {"authenticated", "authorized", "auth_success", "auth_ok", "ok",
                                 "ready", "connected", " OK\n"})
            QVERIFY2(isAuthenticatedStatus(QString::fromLatin1(word)), word);
        for (const char *word : {"", "okay", "auth", "not ok"})
            QVERIFY2(!isAuthenticatedStatus(QString::fromLatin1(word)), word);
        QVERIFY(!isAuthenticatedStatus(std::nullopt));
    }

    void extractsEachTokenObjectOnce() {
        const QJsonObject root = parsed(
            R"({"token":{"text":"a","tokens":[{"text":"b"}]},"tokens":[{"text":"c"},{"n":1}],)"
            R"("deep":[{"text":"d"},{"x":1}],"mixed":[{"text":"e"},3]})");
        QStringList texts;
        for (const QJsonObject &o : extractTokenObjects(root))
            texts << o.value(QStringLiteral("text")).toString(QStringLiteral("<none>"));
        texts.sort();
        // "tokens" members are taken without the text test; a mixed array holds no tokens.
        QCOMPARE(texts,
                 QStringList({QStringLiteral("<none>"), QStringLiteral("a"), QStringLiteral("b"),
                              QStringLiteral("c"), QStringLiteral("d")}));
    }

    void deepNestingStopsAtTheDepthLimit() {
        const auto nested = [](int depth) {
            QByteArray json = R"({"text":"deep"})";
            for (int i = 0; i < depth; ++i)
                json = R"({"k":)" + json + "}";
            return json;
        };
        // A lone text object deep down is not a token; only the root's own "text" is.
        QCOMPARE(decodeLooseTokens(nested(3)).size(), 0);
        const auto wrapped = [](int depth) {
            QByteArray json = R"({"tokens":[{"text":"deep"}]})";
            for (int i = 0; i < depth; ++i)
                json = R"({"k":)" + json + "}";
            return json;
        };
        QCOMPARE(decodeLooseTokens(wrapped(tokenSearchDepthLimit - 1)).size(), 1);
        QCOMPARE(decodeLooseTokens(wrapped(tokenSearchDepthLimit)).size(), 0);
        // Far beyond any limit: answered, not crashed.
        QCOMPARE(classifyServerMessage(wrapped(5000)).kind, ServerMessage::Kind::Ignored);
    }

    void writesClientMessages() {
        QCOMPARE(parsed(makeAuthMessage(QStringLiteral("tok\"en"))),
                 QJsonObject({{"type", "auth"}, {"token", "tok\"en"}}));
        QCOMPARE(makePingMessage(), QByteArray(R"({"type":"ping"})"));
    }

    void writesConfigurationWithoutNulls_data() {
        QTest::addColumn<bool>("twoWay");
        QTest::newRow("one way") << false;
        QTest::newRow("two way") << true;
    }

    void writesConfigurationWithoutNulls() {
        QFETCH(bool, twoWay);
        WebSocketConfig config;
        config.model = QStringLiteral("stt-rt-v4");
        config.language = QStringLiteral("en");
        config.languageHints = {QStringLiteral("en"), QStringLiteral("ru")};
        config.enableLanguageIdentification = true;
        QJsonObject translation;
        if (twoWay) {
            config.translation = {
                QStringLiteral("two_way"), QStringLiteral("en"), QStringLiteral("ru"), {}};
            translation = {{"type", "two_way"}, {"language_a", "en"}, {"language_b", "ru"}};
        } else {
            config.translation = {QStringLiteral("one_way"), {}, {}, QStringLiteral("es")};
            translation = {{"type", "one_way"}, {"target_language", "es"}};
        }
        const QByteArray text = makeConfigMessage(config);
        QVERIFY(!text.contains("null"));
        QVERIFY(!text.contains('\n'));
        QCOMPARE(parsed(text), QJsonObject({{"type", "config"},
                                            {"model", "stt-rt-v4"},
                                            {"audio_format", "pcm_s16le"},
                                            {"sample_rate", 16000},
                                            {"num_channels", 1},
                                            {"language", "en"},
                                            {"enable_speaker_diarization", true},
                                            {"enable_language_identification", true},
                                            {"language_hints", QJsonArray{"en", "ru"}},
                                            {"enable_streaming_translation", true},
                                            {"translation", translation}}));
    }

    void writesContextOnlyWhenItSaysSomething() {
        WebSocketConfig config;
        config.model = QStringLiteral("stt-rt-v4");
        config.language = QStringLiteral("en");
        config.languageHints = {QStringLiteral("en")};
        config.translation = {QStringLiteral("one_way"), {}, {}, QStringLiteral("es")};
        const QByteArray without = makeConfigMessage(config);
        QVERIFY(!without.contains("context"));
        config.context = QJsonObject();
        QCOMPARE(makeConfigMessage(config), without);

        const QJsonObject context{
            {"general", QJsonArray{QJsonObject{{"key", "domain"}, {"value", "medical"}}}},
            {"text", "Cardiology ward round."},
            {"terms", QJsonArray{"metformin", "Dr. Okonkwo"}}};
        config.context = context;
        QJsonObject expected = parsed(without);
        expected.insert("context", context);
        QCOMPARE(parsed(makeConfigMessage(config)), expected);
    }

    void writesWavHeader_data() {
        QTest::addColumn<quint32>("rate");
        QTest::addColumn<quint16>("channels");
        QTest::addColumn<quint16>("bits");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("session format")
            << 16000u << quint16(1) << quint16(16)
            << QByteArray(
                   "52494646FFFFFFFF57415645666D74201000000001000100803E0000007D0000020010006461746"
                   "1FFFFFFFF");
        QTest::newRow("cd stereo") << 44100u << quint16(2) << quint16(16)
                                   << QByteArray("52494646FFFFFFFF57415645666D742010000000010002004"
                                                 "4AC000010B102000400100064617461"
                                                 "FFFFFFFF");
    }

    void writesWavHeader() {
        QFETCH(quint32, rate);
        QFETCH(quint16, channels);
        QFETCH(quint16, bits);
        QFETCH(QByteArray, hex);
        QCOMPARE(makeWAVHeader(rate, channels, bits).toHex().toUpper(), hex);
    }

    void derivesSocketEndpoint_data() {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("socket"); // empty: refused
        QTest::newRow("https") << "https://api.example"
                               << "wss://api.example/ws/transcribe/";
        QTest::newRow("https with port and path") << "https://api.example:8443/v1?x=1"
                                                  << "wss://api.example:8443/ws/transcribe/";
        QTest::newRow("loopback http") << "http://127.0.0.1:5000"
                                       << "ws://127.0.0.1:5000/ws/transcribe/";
        QTest::newRow("localhost") << "http://localhost:80"
                                   << "ws://localhost:80/ws/transcribe/";
        QTest::newRow("ipv6 loopback") << "http://[::1]:81"
                                       << "ws://[::1]:81/ws/transcribe/";
        QTest::newRow("plain http elsewhere") << "http://api.example"
                                              << "";
        QTest::newRow("lookalike host") << "http://127.0.0.1.example.com"
                                        << "";
        QTest::newRow("ftp") << "ftp://127.0.0.1"
                             << "";
        QTest::newRow("unset") << ""
                               << "";
    }

    void derivesSocketEndpoint() {
        QFETCH(QString, backend);
        QFETCH(QString, socket);
        const SocketEndpoint endpoint = transcriptionSocketURL(QUrl(backend));
        QCOMPARE(endpoint.ok(), !socket.isEmpty());
        if (endpoint.ok())
            QCOMPARE(endpoint.url.toString(), socket);
        else // the refusal reaches the user as an error banner
            QCOMPARE(classifyStatus(endpoint.error), NotificationKind::Error);
    }
};

QTEST_GUILESS_MAIN(TestSocketProtocol)
#include "tst_socket_protocol.moc"
