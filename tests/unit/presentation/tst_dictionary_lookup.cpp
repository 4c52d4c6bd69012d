/*
 * Runs dictionary lookups from the view model through the real translation client to a loopback
 * server, and checks both the visible state and the requests sent. A lookup trims the text and
 * asks for a translation from the first transcription language to the translation language. If the
 * text comes back unchanged apart from letter case, a second request goes the other way. Tests
 * queue answers where they need special ones; otherwise the server translates by itself. The
 * server lives through the whole run, while init builds a new view model for each test.
 */
#include "backend/translate_service.h"
#include "fakes.h"
#include "manual_clock.h"
#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"
#include "translate_server.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

using namespace lexavo;

// The dictionary lookup of the view model, through the real translation client, against the
// translate route of lexavo-server on loopback.
class DictionaryLookupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_server.isListening()); }
    void init();
    // The view model has to go before the next init, which assigns a new store to the member this
    // one was built on.
    void cleanup() { m_viewModel.reset(); }

    void translatesFromPrimaryToTranslationLanguage();
    void reversesWhenTheTextComesBackUnchanged();
    void blankInputSendsNothingAndKeepsTheResult();
    void failingFirstCallShowsTheErrorAndStops();
    void failingReversedCallShowsTheError();
    void withoutTranscriptionLanguagesTheSourceIsRussian();
    void lastLookupToFinishWins();

private:
    TranscriptionViewModel &vm() { return *m_viewModel; }
    // The text is handed over untrimmed, because trimming belongs to the lookup and is part of
    // what is tested.
    void lookUp(const QString &text) {
        vm().dictionary()->setText(text);
        vm().dictionary()->translate();
    }
    QList<QJsonObject> bodies() const {
        QList<QJsonObject> out;
        for (const auto &request : m_server.requests())
            out.append(request.json);
        return out;
    }
    // QJsonObject compares by content, so the order of the keys does not matter.
    static QJsonObject body(const char *text, const char *source, const char *target) {
        return {{QStringLiteral("text"), text},
                {QStringLiteral("source_language"), source},
                {QStringLiteral("target_language"), target}};
    }

    // The view model is declared last and so destroyed first, while the server, network manager,
    // store, clock and sign-in state it was given still exist.
    TranslateServer m_server;
    QNetworkAccessManager m_network;
    MemoryPreferenceStore m_store;
    ManualClock m_clock;
    FakeAuthState m_auth;
    std::unique_ptr<TranscriptionViewModel> m_viewModel;
};

void DictionaryLookupTest::init() {
    // All tests share one server, so what an earlier test left there, perhaps by stopping early,
    // must not reach this one.
    m_server.reset();
    m_store = MemoryPreferenceStore();
    SessionServices services(m_store, m_clock);
    // The translator has to be in place before the services are moved into the view model below.
    services.translator =
        std::make_unique<TranslateService>(m_server.baseUrl(), &m_network, services.timing);
    m_viewModel = std::make_unique<TranscriptionViewModel>(std::move(services));
    // The two codes differ in letter case on purpose of coverage: requests carry lower case ("en",
    // "es"), results show upper case ("EN", "ES").
    vm().settings()->setTranscriptionLanguages({QStringLiteral("en")});
    vm().settings()->setTranslationLanguage(QStringLiteral("ES"));

    // The token stored with the user differs from the fresh one set below, so the header check
    // shows that the fresh one is sent.
    m_auth.user = AuthUser{QStringLiteral("uid-1"),
                           QStringLiteral("a@example.org"),
                           {},
                           {},
                           QStringLiteral("id-token")};
    m_auth.freshToken = TextResult::success(TranslateServer::acceptedToken);
    vm().configureAuthentication(&m_auth);
}

void DictionaryLookupTest::translatesFromPrimaryToTranslationLanguage() {
    QSignalSpy busy(vm().dictionary(), &DictionaryLookup::isTranslatingChanged);
    lookUp(QStringLiteral("  hello\n"));
    // Checked before the event loop runs again, so the busy state has to be set within translate
    // itself.
    QVERIFY(vm().dictionary()->isTranslating());
    QTRY_VERIFY(!vm().dictionary()->isTranslating());
    // One change to busy and one back; a further one would make a busy indicator flicker.
    QCOMPARE(busy.count(), 2);

    const auto result = vm().dictionary()->result();
    QVERIFY(result);
    QCOMPARE(result->source, "hello");
    QCOMPARE(result->target, "hola");
    QCOMPARE(result->sourceLanguage, "EN");
    QCOMPARE(result->targetLanguage, "ES");
    QCOMPARE(result->anchorY, 0.0);
    QCOMPARE(vm().dictionary()->resultValue().toMap().value("target").toString(), "hola");
    // Only the request and the result use the trimmed text; the input field keeps what was typed.
    QCOMPARE(vm().dictionary()->text(), "  hello\n");
    QVERIFY(!vm().hasNotification());

    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].json, body("hello", "en", "es"));
    QCOMPARE(requests[0].headers.value("authorization").toString(),
             "Bearer " + TranslateServer::acceptedToken);

    // The pane's Clear forgets the result but keeps nothing else from changing.
    QSignalSpy cleared(vm().dictionary(), &DictionaryLookup::resultChanged);
    vm().dictionary()->clearResult();
    QVERIFY(!vm().dictionary()->result());
    // Without a result the variant is invalid, not an empty map, so the two accessors agree that
    // there is nothing.
    QVERIFY(!vm().dictionary()->resultValue().isValid());
    QCOMPARE(cleared.count(), 1);
}

void DictionaryLookupTest::reversesWhenTheTextComesBackUnchanged() {
    // "Hola" is no English word, so the first call echoes it (in another letter case).
    m_server.answer(200, R"({"translated_text":"HOLA"})");
    // Only the first answer is queued. The reversed request gets the server's own translation,
    // "hello".
    lookUp(QStringLiteral("Hola"));
    QTRY_VERIFY(vm().dictionary()->result().has_value());

    QCOMPARE(vm().dictionary()->result()->source, "Hola");
    QCOMPARE(vm().dictionary()->result()->target, "hello");
    // The languages shown are those of the second request, the one that gave the result.
    QCOMPARE(vm().dictionary()->result()->sourceLanguage, "ES");
    QCOMPARE(vm().dictionary()->result()->targetLanguage, "EN");
    QVERIFY(!vm().dictionary()->isTranslating());
    QCOMPARE(bodies(), QList<QJsonObject>({body("Hola", "en", "es"), body("Hola", "es", "en")}));
}

void DictionaryLookupTest::blankInputSendsNothingAndKeepsTheResult() {
    lookUp(QStringLiteral("hello"));
    QTRY_VERIFY(vm().dictionary()->result().has_value());
    const QuickTranslateResult before = *vm().dictionary()->result();
    // Forgets the request of the first lookup, so an empty list below means that the blank one
    // sent nothing.
    m_server.forgetRequests();

    QSignalSpy results(vm().dictionary(), &DictionaryLookup::resultChanged);
    lookUp(QStringLiteral("   \n "));
    QVERIFY(!vm().dictionary()->isTranslating());
    // That nothing happens cannot be waited for, so this gives a wrongly sent request time to
    // arrive.
    QTest::qWait(100);
    QVERIFY(m_server.requests().isEmpty());
    QCOMPARE(results.count(), 0);
    QCOMPARE(*vm().dictionary()->result(), before);
}

void DictionaryLookupTest::failingFirstCallShowsTheErrorAndStops() {
    m_server.answer(500, R"({"detail":"boom"})");
    lookUp(QStringLiteral("hello"));
    QTRY_VERIFY(vm().hasNotification());

    QCOMPARE(vm().notification()->kind, NotificationKind::Error);
    // The message joins the HTTP status with the detail field of the JSON body.
    QCOMPARE(vm().notificationMessage(), "Backend returned HTTP 500: boom");
    QVERIFY(!vm().dictionary()->isTranslating());
    QVERIFY(!vm().dictionary()->result());
    QCOMPARE(vm().dictionary()->text(), "hello");
    // Leaves time for a retry or a reversed request, neither of which may follow a failure.
    QTest::qWait(100);
    QCOMPARE(m_server.requests().size(), 1);
}

void DictionaryLookupTest::failingReversedCallShowsTheError() {
    // The first answer echoes the text and so starts the reversed request, which then meets the
    // failure queued next.
    m_server.answer(200, R"({"translated_text":"Hola"})");
    m_server.answer(503, "Service unavailable\n", 0, "text/plain");
    lookUp(QStringLiteral("Hola"));
    QTRY_VERIFY(vm().hasNotification());
    // A body that is not JSON is shown as it is, without its final line break.
    QCOMPARE(vm().notificationMessage(), "Backend returned HTTP 503: Service unavailable");
    // The echo from the first request must not remain as a result when the second one fails.
    QVERIFY(!vm().dictionary()->result());
    QVERIFY(!vm().dictionary()->isTranslating());
    QCOMPARE(m_server.requests().size(), 2);
}

void DictionaryLookupTest::withoutTranscriptionLanguagesTheSourceIsRussian() {
    // Undoes the choice made in init, leaving no first language to take the source from.
    vm().settings()->setTranscriptionLanguages({});
    lookUp(QStringLiteral("привет"));
    QTRY_VERIFY(vm().dictionary()->result().has_value());
    QCOMPARE(vm().dictionary()->result()->target, "hola");
    QCOMPARE(vm().dictionary()->result()->sourceLanguage, "RU");
    QCOMPARE(bodies(), QList<QJsonObject>({body("привет", "ru", "es")}));
}

void DictionaryLookupTest::lastLookupToFinishWins() {
    // Answers are used in the order they were queued, so the delayed one goes to whichever request
    // arrives first.
    m_server.answer(200, R"({"translated_text":"slow"})", 300);
    m_server.answer(200, R"({"translated_text":"fast"})");
    lookUp(QStringLiteral("first"));
    QTRY_COMPARE(m_server.requests().size(), 1); // the slow answer belongs to the first lookup
    lookUp(QStringLiteral("second"));

    QTRY_VERIFY(vm().dictionary()->result().has_value());
    QCOMPARE(vm().dictionary()->result()->target, "fast");
    // The busy state covers all lookups under way, so the second one finishing must not end it.
    QVERIFY(vm().dictionary()->isTranslating()); // the first is still on its way
    QTRY_VERIFY(!vm().dictionary()->isTranslating());
    // The older lookup is neither cancelled nor ignored: its late answer replaces "fast". Changing
    // the lookup so that the newest request wins would break this check.
    QCOMPARE(vm().dictionary()->result()->source, "first");
    QCOMPARE(vm().dictionary()->result()->target, "slow");
}

QTEST_GUILESS_MAIN(DictionaryLookupTest)
#include "tst_dictionary_lookup.moc"
