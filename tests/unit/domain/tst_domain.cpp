#include "domain/choices.h"
#include "domain/network_address.h"
#include "domain/notification.h"
#include "domain/perceived_text.h"
#include "domain/session_context.h"
#include "domain/text_size.h"
#include "domain/timing.h"
#include "domain/transcript_segment.h"

#include <QJsonDocument>
#include <QTest>

using namespace lexavo;
Q_DECLARE_METATYPE(lexavo::NotificationKind)
Q_DECLARE_METATYPE(lexavo::ContextCategory)

class TestDomain : public QObject {
    Q_OBJECT
private slots:
    void classifiesStatus_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<NotificationKind>("kind");
        QTest::newRow("denied") << "Microphone access denied." << NotificationKind::Error;
        QTest::newRow("reconnecting")
            << "Soniox disconnected; reconnecting..." << NotificationKind::Warning;
        QTest::newRow("authenticated")
            << "Transcription socket authenticated." << NotificationKind::Success;
        QTest::newRow("error word wins, any case") << "RECONNECT FAILED" << NotificationKind::Error;
        QTest::newRow("unavailable") << "Firebase token is unavailable; backend sync is disabled."
                                     << NotificationKind::Error;
        QTest::newRow("only on macos")
            << "System audio works Only on macOS" << NotificationKind::Error;
        QTest::newRow("limit") << "Reached the retry LIMIT" << NotificationKind::Warning;
        QTest::newRow("watchdog") << "No audio frames captured" << NotificationKind::Warning;
        QTest::newRow("no captured") << "no captured audio" << NotificationKind::Warning;
        QTest::newRow("empty") << "" << NotificationKind::Success;
    }
    void classifiesStatus() {
        QFETCH(QString, message);
        QFETCH(NotificationKind, kind);
        QCOMPARE(classifyStatus(message), kind);
    }

    void picksNearestTextSizeStep_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("step");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("14") << 14.0 << 0;
        QTest::newRow("tie 15 takes smaller") << 15.0 << 0;
        QTest::newRow("16") << 16.0 << 1;
        QTest::newRow("tie 17.5") << 17.5 << 1;
        QTest::newRow("19") << 19.0 << 2;
        QTest::newRow("tie 20.5") << 20.5 << 2;
        QTest::newRow("tie 26") << 26.0 << 3;
        QTest::newRow("30") << 30.0 << 4;
        QTest::newRow("twice the old largest") << 44.0 << 5;
        QTest::newRow("above all") << 90.0 << 5;
        QTest::newRow("negative") << -5.0 << 0;
    }
    void picksNearestTextSizeStep() {
        QFETCH(double, points);
        QFETCH(int, step);
        QCOMPARE(int(nearestTextSizeStep(points)), step);
    }

    // Plain http carries secrets only to this machine; the client, the socket and the server's
    // upstream settings all follow this one rule.
    void plainTransportOnlyToThisMachine_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopbackHost");
        QTest::addColumn<bool>("secureOrLoopback");
        QTest::newRow("https anywhere") << "https://api.example.org/x" << false << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8080" << true << true;
        QTest::newRow("http to all of 127/8") << "http://127.8.9.10" << true << true;
        QTest::newRow("http to ::1") << "http://[::1]:9" << true << true;
        QTest::newRow("http to localhost, any case") << "HTTP://LocalHost:1" << true << true;
        QTest::newRow("http elsewhere") << "http://api.example.org" << false << false;
        QTest::newRow("lookalike name") << "http://localhost.example.org" << false << false;
        QTest::newRow("lookalike address") << "http://127.0.0.1.example.com" << false << false;
        QTest::newRow("private network") << "http://10.0.0.1" << false << false;
        QTest::newRow("ws is no http") << "ws://127.0.0.1" << true << false;
        QTest::newRow("no host") << "https:" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void plainTransportOnlyToThisMachine() {
        QFETCH(QString, url);
        QFETCH(bool, loopbackHost);
        QFETCH(bool, secureOrLoopback);
        QCOMPARE(isLoopbackHost(QUrl(url).host()), loopbackHost);
        QCOMPARE(isSecureOrLoopback(QUrl(url)), secureOrLoopback);
    }

    // What the user counts as one character is never cut: the translation request, the context
    // limit and the account initial all cut here.
    void cutsWholeGraphemes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("length");
        const QString family = QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467");
        const QString flag = QStringLiteral("\U0001F1EA\U0001F1F8");
        const QString accented = QStringLiteral("e\u0301\u0327");
        QTest::newRow("letters") << "abcdef" << 4 << "abcd" << 6;
        QTest::newRow("shorter than asked") << "ab" << 5 << "ab" << 2;
        QTest::newRow("nothing asked") << "ab" << 0 << "" << 2;
        QTest::newRow("empty") << "" << 3 << "" << 0;
        QTest::newRow("joined emoji") << family + family << 1 << family << 2;
        QTest::newRow("flag") << QLatin1Char('a') + flag + flag << 2 << QLatin1Char('a') + flag
                              << 3;
        QTest::newRow("combining marks") << accented + QLatin1String("zz") << 1 << accented << 3;
    }
    void cutsWholeGraphemes() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, prefix);
        QFETCH(int, length);
        QCOMPARE(perceivedPrefix(text, count), prefix);
        QCOMPARE(perceivedLength(text), length);
    }

    void rawValuesRoundTripAndUnknownGivesNothing() {
        for (AudioSource s : allAudioSources)
            QCOMPARE(audioSourceFromRaw(rawValue(s)), s);
        for (SttModel m : allSttModels)
            QCOMPARE(sttModelFromRaw(rawValue(m)), m);
        for (ContextCategory c : allContextCategories)
            QCOMPARE(contextCategoryFromRaw(rawValue(c)), c);
        QCOMPARE(rawValue(SttModel::Zephra25), QStringLiteral("zephra25"));
        QVERIFY(!sttModelFromRaw(QStringLiteral("zephraGen3")));
        QVERIFY(!audioSourceFromRaw(QStringLiteral("Mic")));
    }

    void sessionContextSplitsTermsFromProse_data() {
        QTest::addColumn<ContextCategory>("category");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QByteArray>("expected");
        const auto general = ContextCategory::General;
        QTest::newRow("nothing said") << general << QStringLiteral(" \n , ; ") << QByteArray("{}");
        QTest::newRow("a category alone")
            << ContextCategory::Medical << QString()
            << QByteArray(R"({"general":[{"key":"domain","value":"medical"}]})");
        QTest::newRow("terms at commas, semicolons and line breaks, tidied, each once")
            << ContextCategory::Legal
            << QStringLiteral(" metformin,atorvastatin;\r\nDr.\tOkonkwo ,, METFORMIN\n\n")
            << QByteArray(R"({"general":[{"key":"domain","value":"legal"}],)"
                          R"("terms":["metformin","atorvastatin","Dr. Okonkwo"]})");
        QTest::newRow("five words is a term, six is prose")
            << general << QStringLiteral("one two three four five\none two three four five six")
            << QByteArray(R"({"terms":["one two three four five"],)"
                          R"("text":"one two three four five six"})");
        QTest::newRow("a prose line keeps its commas; other lines still give terms")
            << general
            << QStringLiteral("We review the results of Acme, Inc. and their new CEO.\nZyrtec, "
                              "Xanax\nThe audit covers Q3; the board meets Friday afternoon "
                              "downtown.")
            << QByteArray(R"({"terms":["Zyrtec","Xanax"],)"
                          R"("text":"We review the results of Acme, Inc. and their new CEO.\n)"
                          R"(The audit covers Q3; the board meets Friday afternoon downtown."})");
        QTest::newRow("fifty characters is a term, fifty-one is prose")
            << general << QString(50, u'x') + QStringLiteral(",") + QString(51, u'y')
            << QByteArray(R"({"text":")" + QByteArray(50, 'x') + "," + QByteArray(51, 'y') +
                          R"("})");
        QTest::newRow("accents and a non-Latin script count as one character each")
            << general << QStringLiteral("Ångström, Дмитрий Шостакович")
            << QByteArray(R"({"terms":["Ångström","Дмитрий Шостакович"]})");
    }

    void sessionContextSplitsTermsFromProse() {
        QFETCH(ContextCategory, category);
        QFETCH(QString, custom);
        QFETCH(QByteArray, expected);
        const SessionContext context = SessionContext::from(category, custom);
        QCOMPARE(context.toJson(), QJsonDocument::fromJson(expected).object());
        QCOMPARE(context.isEmpty(), expected == "{}");
    }

    void sessionContextIsBounded() {
        QStringList many;
        for (int i = 0; i < 150; ++i)
            many.append(QStringLiteral("term%1").arg(i));
        const SessionContext terms =
            SessionContext::from(ContextCategory::General, many.join(QLatin1Char(',')));
        QCOMPARE(terms.terms.size(), SessionContext::maximumTerms);
        QCOMPARE(terms.terms.last(), QStringLiteral("term99"));

        // A text beyond the bound is cut at a whole character, never inside one.
        const QString prose = QStringLiteral("ae\u0301b").repeated(2000);
        const SessionContext cut = SessionContext::from(ContextCategory::General, prose);
        QVERIFY(cut.terms.isEmpty());
        QCOMPARE(perceivedLength(cut.text), SessionContext::maximumTextLength);
        QVERIFY(prose.startsWith(cut.text));
        QVERIFY(prose.at(cut.text.size()) != QChar(0x0301));
    }

    void segmentsDifferingOnlyInLastUpdateAreNotEqual() {
        TranscriptSegment a;
        a.id = QUuid::createUuid();
        a.finalText = QStringLiteral("hi");
        TranscriptSegment b = a;
        QCOMPARE(a, b);
        b.lastUpdate += std::chrono::milliseconds(1);
        QVERIFY(!(a == b));
    }

    void scaledTimingKeepsThePauseRule() {
        const Timing t = Timing{}.scaledDown(100);
        QCOMPARE(t.demoStep.count(), 5);
        QCOMPARE(t.longPause.count(), 2500);
    }
};

QTEST_GUILESS_MAIN(TestDomain)
#include "tst_domain.moc"
