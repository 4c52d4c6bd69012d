/*
 * Checks what the translation client sends to the backend and how it reads the answers, against a
 * local server that records requests. A test queues answers on the server or leaves it to its own,
 * builds a service, and sends a text through the blocking translate() helper; then it compares the
 * result and the recorded requests. Server and network manager are shared by the whole class, so
 * the server is reset before each test and row. The service is made anew each time, which keeps a
 * token provider from leaking into the next test.
 */
#include "backend/translate_service.h"
#include "translate_server.h"

#include <QNetworkAccessManager>
#include <QtTest>

using namespace lexavo;

namespace {

// Being at namespace scope, it can be used inside the token provider lambdas without a capture.
const QString accepted = TranslateServer::acceptedToken;

} // namespace

class TranslateServiceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_server.isListening()); }
    // Qt Test runs this before each data row as well as each plain test, which is what lets a row
    // expect exactly one recorded request.
    void init() { m_server.reset(); }

    void localAnswers_data();
    void localAnswers();
    void requestBody_data();
    void requestBody();
    void longTextIsCutByUserPerceivedCharacters_data();
    void longTextIsCutByUserPerceivedCharacters();
    void answerKeys_data();
    void answerKeys();
    void authorisation_data();
    void authorisation();
    void rateLimitedOnceThenTranslated();
    void builtInWordList();

private:
    // Turns the callback into a return value by running the event loop until the result is there,
    // for at most five seconds. If the service answers before its translate() returns, the
    // condition already holds and there is no wait. A timeout comes back as an ordinary failure,
    // so callers need no separate check for it.
    TextResult translate(TranslateService &service, const QString &text, const QString &source,
                         const QString &target) {
        std::optional<TextResult> result;
        service.translate(text, source, target, [&result](const TextResult &r) { result = r; });
        if (!QTest::qWaitFor([&result] { return result.has_value(); }, 5000))
            return TextResult::failure(QStringLiteral("no answer in time"));
        return *result;
    }
    TranslateService makeService() {
        Timing timing;
        // Short enough that a retry after a 429 fits well inside the five seconds translate()
        // waits.
        timing.rateLimitRetry = Millis(100);
        return TranslateService(m_server.baseUrl(), &m_network, timing);
    }

    TranslateServer m_server;
    QNetworkAccessManager m_network;
};

// Inputs the service must answer itself, without asking the server. The answer is the trimmed
// text, untranslated.
void TranslateServiceTest::localAnswers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("answer");

    // The languages differ here, so the blank text alone has to be the reason for answering
    // locally.
    QTest::newRow("spaces and line breaks") << " \n\t \r\n"
                                            << "en"
                                            << "es"
                                            << "";
    // "EN" and "en" must count as the same language, and "  hi there " comes back as "hi there".
    QTest::newRow("same language, letter case") << "  hi there "
                                                << "EN"
                                                << "en"
                                                << "hi there";
    QTest::newRow("same language, target upper") << "hola"
                                                 << "de"
                                                 << "DE"
                                                 << "hola";
    // Uzbek as the target is answered locally even though the source is another language; the next
    // row shows that it needs no source either.
    QTest::newRow("target UZ") << " salom "
                               << "en"
                               << "UZ"
                               << "salom";
    QTest::newRow("target uz, no source") << "salom"
                                          << ""
                                          << "uz"
                                          << "salom";
}

void TranslateServiceTest::localAnswers() {
    QFETCH(QString, text);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, answer);

    TranslateService service = makeService();
    const TextResult result = translate(service, text, source, target);
    QVERIFY(result.ok());
    QCOMPARE(result.text, answer);
    // The text alone would not prove the point, since a server could echo it; the empty request
    // list does.
    QVERIFY(m_server.requests().isEmpty());
}

void TranslateServiceTest::requestBody_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QJsonObject>("body");

    // Takes the target before the source, the reverse of the table's columns, because the source
    // may be left out. A null source gives an object without source_language, and as whole objects
    // are compared, sending that key with an empty value would fail.
    const auto body = [](const char *text, const char *target, const char *source = nullptr) {
        QJsonObject o{{QStringLiteral("text"), text}, {QStringLiteral("target_language"), target}};
        if (source)
            o.insert(QStringLiteral("source_language"), source);
        return o;
    };
    QTest::newRow("lower-cased, trimmed") << "  Hello\n"
                                          << "EN"
                                          << "ES" << body("Hello", "es", "en");
    // "auto" in either letter case means the same as an empty source: the key is not sent at all.
    QTest::newRow("AUTO") << "Hello"
                          << "AUTO"
                          << "es" << body("Hello", "es");
    QTest::newRow("auto") << "Hello"
                          << "auto"
                          << "es" << body("Hello", "es");
    QTest::newRow("no source") << "Hello"
                               << ""
                               << "RU" << body("Hello", "ru");
    // Only the source treats "auto" specially. As a target it is lower-cased and sent like a
    // language code, and the two being equal must not make this a local answer.
    QTest::newRow("auto target is sent") << "Hello"
                                         << "auto"
                                         << "AUTO" << body("Hello", "auto");
}

void TranslateServiceTest::requestBody() {
    QFETCH(QString, text);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QJsonObject, body);

    // The queued answer is needed because this service has no token provider, and the server's own
    // answer to such a request is a 401.
    m_server.answer(200, R"({"translated_text":"ok"})");
    TranslateService service = makeService();
    QCOMPARE(translate(service, text, source, target).text, "ok");
    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].json, body);
    QCOMPARE(requests[0].headers.value("content-type").toString(), "application/json");
}

// The limit is 5000 characters as a reader sees them, not UTF-16 units, so the text sent can be
// much longer than 5000 in QString::size() and no visible character may be split.
void TranslateServiceTest::longTextIsCutByUserPerceivedCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent");

    const QString a4999(4999, QLatin1Char('a'));
    // Three emoji held together by two joiners: 2 + 1 + 2 + 1 + 2 = 8 UTF-16 units that count as
    // one character.
    const QString family = QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467"); // one
    const QString flag = QStringLiteral("\U0001F1EA\U0001F1F8");
    // A letter with two combining marks: three units, one character.
    const QString eAcute = QStringLiteral("e\u0301\u0327");

    QTest::newRow("6000 letters") << QString(6000, QLatin1Char('x'))
                                  << QString(5000, QLatin1Char('x'));
    QTest::newRow("exactly 5000") << QString(5000, QLatin1Char('x'))
                                  << QString(5000, QLatin1Char('x'));
    // The family is character number 5000 and is kept whole, which makes 4999 + 8 = 5007 units;
    // the letters after it go.
    QTest::newRow("family emoji straddles 5000")
        << a4999 + family + QString(100, QLatin1Char('b')) << a4999 + family;
    // Here "c" is number 5000, so the flag, one character of four units, is dropped entirely.
    QTest::newRow("flag after 5000") << a4999 + QLatin1Char('c') + flag << a4999 + QLatin1Char('c');
    QTest::newRow("combining marks straddle 5000")
        << a4999 + eAcute + QLatin1String("zz") << a4999 + eAcute;
    // 5001 × 8 = 40008 units go in and 40000 must arrive.
    QTest::newRow("5001 emoji") << family.repeated(5001) << family.repeated(5000);
}

void TranslateServiceTest::longTextIsCutByUserPerceivedCharacters() {
    QFETCH(QString, text);
    QFETCH(QString, sent);

    m_server.answer(200, R"({"translated_text":"ok"})");
    TranslateService service = makeService();
    QVERIFY(translate(service, text, "en", "es").ok());
    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    const QString received = requests[0].json.value("text").toString();
    // The sizes come first so that a wrong cut shows as two numbers; QVERIFY then compares the
    // content without printing texts of up to 40000 units.
    QCOMPARE(received.size(), sent.size());
    QVERIFY(received == sent);
}

// The rows fix which key wins when several are present: translated_text, then translatedText, then
// translation, and result before text. A null value counts as absent, while an empty string is a
// real answer.
void TranslateServiceTest::answerKeys_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("decodes");

    QTest::newRow("result before text")
        << QByteArray(R"({"text":"T","result":"R"})") << "R" << true;
    QTest::newRow("null passed over")
        << QByteArray(R"({"translation":null,"text":"T"})") << "T" << true;
    QTest::newRow("empty string wins")
        << QByteArray(R"({"translated_text":"","text":"T"})") << "" << true;
    // An object without a known key is an empty translation, not an error, unlike the empty body
    // in the last row.
    QTest::newRow("empty object") << QByteArray("{}") << "" << true;
    QTest::newRow("snake before camel")
        << QByteArray(R"({"translatedText":"camel","translated_text":"snake"})") << "snake" << true;
    QTest::newRow("camel before translation")
        << QByteArray(R"({"translation":"t","translatedText":"camel"})") << "camel" << true;
    QTest::newRow("not trimmed") << QByteArray(R"({"result":"  hola \n"})") << "  hola \n" << true;
    QTest::newRow("other keys ignored")
        << QByteArray(R"({"detail":"x","lang":"es"})") << "" << true;
    // A present value of the wrong type ends the search with a failure; the usable "T" under the
    // later key must not be taken instead.
    QTest::newRow("number under first present key")
        << QByteArray(R"({"translation":5,"text":"T"})") << "" << false;
    QTest::newRow("object under first key")
        << QByteArray(R"({"translated_text":{"v":"x"}})") << "" << false;
    QTest::newRow("array body") << QByteArray(R"(["hola"])") << "" << false;
    QTest::newRow("not JSON") << QByteArray("hola") << "" << false;
    QTest::newRow("empty body") << QByteArray() << "" << false;
}

void TranslateServiceTest::answerKeys() {
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(bool, decodes);

    m_server.answer(200, body);
    TranslateService service = makeService();
    const TextResult result = translate(service, "hello", "en", "es");
    QCOMPARE(result.ok(), decodes);
    // The status was 200, so a failure has to describe the unreadable answer and not use the
    // "Backend returned" wording kept for HTTP errors.
    if (decodes)
        QCOMPARE(result.text, text);
    else
        QVERIFY(!result.error->isEmpty() && !result.error->startsWith("Backend returned"));
}

void TranslateServiceTest::authorisation_data() {
    QTest::addColumn<int>("provider"); // 0 none, 1 yields the accepted token, 2 fails
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("token") << 1 << "Bearer " + accepted << "hola";
    QTest::newRow("no provider") << 0 << QString()
                                 << "Backend returned HTTP 401: A valid ID token is required.";
    // A provider that fails does not stop the request: it goes out without the header, and the
    // caller hears the server's 401, not the provider's own message.
    QTest::newRow("failing provider")
        << 2 << QString() << "Backend returned HTTP 401: A valid ID token is required.";
}

void TranslateServiceTest::authorisation() {
    QFETCH(int, provider);
    QFETCH(QString, header);
    QFETCH(QString, outcome);

    TranslateService service = makeService();
    if (provider == 1)
        service.setTokenProvider([](TextCallback done) { done(TextResult::success(accepted)); });
    if (provider == 2) {
        service.setTokenProvider([](TextCallback done) {
            done(TextResult::failure(
                QStringLiteral("No authenticated Firebase user is available.")));
        });
    }
    const TextResult result = translate(service, "hello", "en", "es");
    QCOMPARE(result.ok() ? result.text : *result.error, outcome);
    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    // A missing header reads back as an empty string, which equals the QString() in the rows
    // without a token.
    QCOMPARE(requests[0].headers.value("authorization").toString(), header);
}

// The queued answers are used in order, so the first attempt gets the 429 and the retry the
// translation. The caller hears only the final result.
void TranslateServiceTest::rateLimitedOnceThenTranslated() {
    m_server.answer(429, R"({"detail":"Too many requests."})");
    m_server.answer(200, R"({"translation":"hola"})");
    TranslateService service = makeService();
    int asked = 0;
    service.setTokenProvider([&asked](TextCallback done) {
        ++asked;
        done(TextResult::success(accepted));
    });
    const TextResult result = translate(service, "hello", "EN", "ES");
    QVERIFY(result.ok());
    QCOMPARE(result.text, "hola");
    // One for each attempt: the retry asks the provider again and does not reuse the first token.
    QCOMPARE(asked, 2);
    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[1].json, requests[0].json);
}

// Nothing is queued, so the provider is needed to get past the 401. The rows cover a phrase, a
// word sent without a source language, and a word that comes back unchanged.
void TranslateServiceTest::builtInWordList() {
    TranslateService service = makeService();
    service.setTokenProvider([](TextCallback done) { done(TextResult::success(accepted)); });
    QCOMPARE(translate(service, "Thank you", "en", "de").text, "danke");
    QCOMPARE(translate(service, "hola", "", "ru").text, "привет");
    QCOMPARE(translate(service, "Lexavo", "en", "es").text, "Lexavo");
}

QTEST_GUILESS_MAIN(TranslateServiceTest)
#include "tst_translate_service.moc"
