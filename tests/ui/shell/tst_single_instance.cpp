// A second launch hands its URLs to the running instance; what arrives is only URLs.
#include "app/single_instance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

class TestSingleInstance : public QObject {
    Q_OBJECT

    static QString testName() {
        return QStringLiteral("lexavo-test-%1").arg(QCoreApplication::applicationPid());
    }

private slots:
    void nobodyRunningMeansThisLaunchCarriesOn() {
        SingleInstance launch(testName());
        QVERIFY(
            !launch.forwardToRunning({QUrl(QStringLiteral("http://127.0.0.1:1/?code=a"))}, 200));
    }

    void urlsOfALaterLaunchReachTheRunningOne() {
        SingleInstance running(testName());
        QList<QUrl> received;
        QVERIFY(running.listen([&](const QUrl &url) { received.append(url); }));

        const QUrl redirect(QStringLiteral("http://127.0.0.1:5123/?code=4/0Ae%2Fx&state=s1"));
        SingleInstance later(testName());
        QVERIFY(later.forwardToRunning({redirect}));
        QTRY_COMPARE(received, QList<QUrl>{redirect});
    }

    void garbageAndOversizedMessagesAreDropped() {
        SingleInstance running(testName());
        QList<QUrl> received;
        QVERIFY(running.listen([&](const QUrl &url) { received.append(url); }));

        QLocalSocket garbage;
        garbage.connectToServer(testName());
        QVERIFY(garbage.waitForConnected(1000));
        garbage.write("relative/path\n\x01\x02 not a url\nhttp://[::1\nhttps://example.com/ok\n");
        garbage.disconnectFromServer();
        QTRY_COMPARE(received, QList<QUrl>{QUrl(QStringLiteral("https://example.com/ok"))});

        QLocalSocket flood;
        flood.connectToServer(testName());
        QVERIFY(flood.waitForConnected(1000));
        flood.write("https://example.com/a\n" + QByteArray(70 * 1024, 'x'));
        flood.flush();
        QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
        QTest::qWait(100);
        QCOMPARE(received.size(), 1); // nothing of the flood was handed on
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
