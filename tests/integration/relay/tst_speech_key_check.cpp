// "Check key" against the stand-in speech service: one short session says whether the service
// takes a key, refuses it, refuses its account, or cannot be reached.
#include "closed_service.h"
#include "fake_speech_service.h"
#include "transport/speech_key_check.h"

#include <QTest>

using namespace lexavo;

namespace {

const QByteArray goodKey = "key-for-the-stand-in-5150";

} // namespace

class TestSpeechKeyCheck : public QObject {
    Q_OBJECT

private slots:
    void saysWhatTheServiceMadeOfTheKey_data() {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("accountError");
        QTest::addColumn<int>("outcome");
        using Outcome = KeyCheckResult::Outcome;
        QTest::newRow("a good key") << "stand-in" << goodKey << 0 << int(Outcome::Works);
        QTest::newRow("a good key with spaces pasted around it") << "stand-in"
                                                                 << " " + goodKey + "\n"
                                                                 << 0 << int(Outcome::Works);
        QTest::newRow("a wrong key")
            << "stand-in" << QByteArray("wrong") << 0 << int(Outcome::Refused);
        QTest::newRow("a good key, no credit left")
            << "stand-in" << goodKey << 402 << int(Outcome::AccountLimit);
        QTest::newRow("a key refused at the handshake")
            << "401 Unauthorized" << goodKey << 0 << int(Outcome::Refused);
        QTest::newRow("a host that answers no handshake")
            << "" << goodKey << 0 << int(Outcome::Unreachable);
        QTest::newRow("nobody listening") << "gone" << goodKey << 0 << int(Outcome::Unreachable);
        QTest::newRow("a host that fails the handshake otherwise")
            << "500 Internal Server Error" << goodKey << 0 << int(Outcome::Failed);
    }
    void saysWhatTheServiceMadeOfTheKey() {
        QFETCH(QString, service);
        QFETCH(QByteArray, key);
        QFETCH(int, accountError);
        QFETCH(int, outcome);
        FakeSpeechService::Behaviour behaviour;
        behaviour.acceptedKey = goodKey;
        if (accountError)
            behaviour.accountError = accountError;
        FakeSpeechService standIn(behaviour);
        ClosedService closed(service.toLatin1());
        const bool usesStandIn = service == QLatin1String("stand-in");
        if (service == QLatin1String("gone"))
            closed.server.close();

        std::optional<KeyCheckResult> result;
        SpeechKeyCheck::run(
            usesStandIn ? standIn.url() : closed.url(), QString::fromUtf8(key), this,
            [&result](const KeyCheckResult &r) { result = r; }, Millis(300), Millis(3000));
        QTRY_VERIFY(result);
        QCOMPARE(int(result->outcome), outcome);
        if (usesStandIn) {
            // The key went in the handshake only; the start request carries none.
            QCOMPARE(standIn.stream(0).authorization, "Bearer " + key.trimmed());
            QVERIFY(!standIn.stream(0).startText.contains(key.trimmed()));
        }
    }

    // An answer that comes after the asker is gone goes to nobody.
    void anAskerGoneIsNotCalled() {
        FakeSpeechService standIn;
        auto asker = std::make_unique<QObject>();
        bool called = false;
        SpeechKeyCheck::run(
            standIn.url(), QStringLiteral("k"), asker.get(),
            [&called](const KeyCheckResult &) { called = true; }, Millis(50));
        asker.reset();
        QTRY_COMPARE(standIn.streamCount(), 1);
        QTRY_VERIFY(!standIn.stream(0).open);
        QVERIFY(!called);
    }
};

QTEST_GUILESS_MAIN(TestSpeechKeyCheck)
#include "tst_speech_key_check.moc"
