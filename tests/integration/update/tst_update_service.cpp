// The update service against an appcast feed on loopback.
#include "backend/update/appcast_updater.h"
#include "backend/update/update_service.h"
#include "loopback_http_server.h"
#include "recording_url_opener.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

namespace {

// An empty version gives a valid feed without items. Otherwise the version appears both in the
// version element and in the archive name, so 0.2.0 leads to lexavo-0.2.0.tar.gz, which the
// download test expects.
QByteArray feedOffering(const QByteArray &version) {
    QByteArray items;
    if (!version.isEmpty())
        items = "<item><title>Lexavo</title><sparkle:version>" + version +
                "</sparkle:version><description>Faster captions.</description>"
                "<enclosure url=\"https://example.com/lexavo-" +
                version + ".tar.gz\" length=\"1\"/></item>";
    return "<rss version=\"2.0\" "
           "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>" +
           items + "</channel></rss>";
}

} // namespace

// The tests steer the feed through body and status. The handler reads both at each request, so a
// test can change the answer between two checks of the same service.
class TestUpdateService : public QObject {
    Q_OBJECT

    QNetworkAccessManager network;
    LoopbackHttpServer *feed = nullptr;
    QByteArray body;
    int status = 200;
    RecordingUrlOpener links;
    Timing timing;

    // The installed version is fixed at 0.1.0, so a feed offering 0.1.0 has nothing newer. The
    // test object is the parent, which is how cleanup finds the service.
    UpdateService *makeService() {
        auto *updater = new AppcastUpdater(feed->url(QStringLiteral("/appcast.xml")),
                                           QStringLiteral("0.1.0"), &network);
        return new UpdateService(updater, timing, links, this);
    }

private slots:
    void init() {
        feed = new LoopbackHttpServer;
        body = feedOffering("0.2.0");
        status = 200;
        links.opened.clear();
        timing = Timing{}.scaledDown(10); // the first check after 0.2 s
        feed->setHandler([this](const RecordedRequest &) {
            return QHttpServerResponse("application/rss+xml", body,
                                       QHttpServerResponse::StatusCode(status));
        });
    }
    // Services go before the feed they query. One that a test has already deleted is no longer a
    // child, so it is not deleted twice.
    void cleanup() {
        qDeleteAll(findChildren<UpdateService *>(Qt::FindDirectChildrenOnly));
        delete feed;
    }

    void newerVersionTurnsTheFlagOnAndAnEmptyCheckOff() {
        UpdateService *service = makeService();
        QSignalSpy changes(service, &UpdateService::isUpdateAvailableChanged);
        // The notes are made safe on another thread: they follow the flag, never hold it up.
        QStringList notesWhenFound;
        connect(service, &UpdateService::isUpdateAvailableChanged, this,
                [&] { notesWhenFound.append(service->releaseNotes()); });
        QVERIFY(!service->isUpdateAvailable());
        QTRY_VERIFY(service->isUpdateAvailable());
        QCOMPARE(feed->requests.size(), 1);
        QCOMPARE(service->availableVersion(), QStringLiteral("0.2.0"));
        // One entry, and an empty one: the flag changed once, and the notes were not ready at that
        // moment.
        QCOMPARE(notesWhenFound, QStringList{QString()});
        QTRY_COMPARE(service->releaseNotes(), QStringLiteral("Faster captions."));
        service->openDownload();
        QCOMPARE(links.opened, QList<QUrl>{QUrl("https://example.com/lexavo-0.2.0.tar.gz")});

        body = feedOffering("0.1.0"); // only what is installed: nothing newer
        QSignalSpy finished(service, &UpdateService::userCheckFinished);
        service->checkForUpdates();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        QVERIFY(!service->isUpdateAvailable());
        // Once on by the automatic check and once off by the requested one.
        QCOMPARE(changes.size(), 2);
    }

    void failingCheckChangesNothing_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("server error") << 500 << QByteArray("oops");
        QTest::newRow("not a feed")
            << 200 << QByteArray("<html><body>captive portal</body></html>");
        // The first 80 bytes end inside the opening rss tag, before any item, so version 0.3.0 is
        // never seen.
        QTest::newRow("truncated") << 200 << feedOffering("0.3.0").left(80);
    }
    // The service first finds 0.2.0, so there is something to lose. The spies are created after
    // that and count only what the failing check causes.
    void failingCheckChangesNothing() {
        QFETCH(int, answer);
        QFETCH(QByteArray, text);
        UpdateService *service = makeService();
        QTRY_VERIFY(service->isUpdateAvailable());

        status = answer;
        body = text;
        QSignalSpy changes(service, &UpdateService::isUpdateAvailableChanged);
        QSignalSpy finished(service, &UpdateService::userCheckFinished);
        service->checkForUpdates();
        QTRY_COMPARE(finished.size(), 1);
        // The second argument carries the error text; a failed check must say why.
        QVERIFY(!finished.first().at(1).toString().isEmpty());
        QVERIFY(service->isUpdateAvailable());
        QCOMPARE(service->availableVersion(), QStringLiteral("0.2.0"));
        QCOMPARE(changes.size(), 0);
    }

    // The first check is due after 200 ms. The service is deleted after 50 ms, and another 400 ms
    // give a leftover timer time to show itself as a request.
    void serviceReleasedBeforeTheFirstCheckMakesNone() {
        UpdateService *service = makeService();
        QTest::qWait(int(timing.firstUpdateCheck.count()) / 4);
        delete service; // signed out within the delay
        QTest::qWait(int(timing.firstUpdateCheck.count()) * 2);
        QVERIFY(feed->requests.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUpdateService)
#include "tst_update_service.moc"
