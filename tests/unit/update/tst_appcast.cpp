// Sparkle's version ordering and the appcast reader.
#include "backend/update/appcast.h"
#include "backend/update/sparkle_version.h"

#include <QTest>

using namespace lexavo;

namespace {

// Checks how version strings are ordered and how an RSS update feed becomes a list of items from
// which one update is chosen. The feeds are built in memory by two helpers, one wrapping the items
// made by the other, so the tests need neither network nor files. Table-driven tests come in
// pairs: the slot ending in _data fills named columns, and Qt Test then runs its partner once per
// row, which fetches the columns by the same names and types.
QByteArray feed(const QByteArray &items) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" "
           "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel><title>Lexavo</title>" +
           items + "</channel></rss>";
}

// The version also goes into the notes, so a test can tell from the notes which item was picked.
// Arguments are pasted in unescaped: they must already be valid XML, and extra must be complete
// attribute text.
QByteArray item(const QByteArray &version, const QByteArray &url = "https://example.com/l.tar.gz",
                const QByteArray &extra = {}) {
    return "<item><title>Lexavo " + version + "</title><sparkle:version>" + version +
           "</sparkle:version><sparkle:shortVersionString>" + version +
           "</sparkle:shortVersionString><description><![CDATA[<p>Notes " + version +
           "</p>]]></description><enclosure url=\"" + url + "\" length=\"10\" " + extra +
           " type=\"application/octet-stream\"/></item>";
}

} // namespace

class TestAppcast : public QObject {
    Q_OBJECT
private slots:
    void versionsCompareLikeSparkle_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // Expected sign of a against b: 1 when a is newer, 0 when they rank equal, -1 when a is
        // older.
        QTest::addColumn<int>("order");
        QTest::newRow("padded zero") << "1.0"
                                     << "1.0.0" << 0;
        QTest::newRow("release beats beta") << "1.0"
                                            << "1.0b1" << 1;
        QTest::newRow("patch is newer") << "1.0.1"
                                        << "1.0" << 1;
        QTest::newRow("numbers by value") << "1.10"
                                          << "1.9" << 1;
        QTest::newRow("beta order") << "1.0b2"
                                    << "1.0b1" << 1;
        QTest::newRow("alpha before beta") << "1.0a9"
                                           << "1.0b1" << -1;
        QTest::newRow("dash ends parsing") << "1.0-beta"
                                           << "1.0" << 0;
        // Reading stops at the dash, so this compares 2.1 with 2.1.1 and the shorter one is older.
        QTest::newRow("dash after number") << "2.1-rc3"
                                           << "2.1.1" << -1;
        // At the third element one text has the number 0 and the other a second period; the number
        // wins although its value is zero.
        QTest::newRow("number beats period") << "1.0.1"
                                             << "1..1" << 1;
        // Twenty nines exceed the unsigned 64-bit maximum of about 1.8e19, and the two differ only
        // in the last digit, so converting to a built-in integer or a double could not order them.
        QTest::newRow("long numbers") << "1.99999999999999999999"
                                      << "1.99999999999999999998" << 1;
        QTest::newRow("build numbers") << "120"
                                       << "99" << 1;
        QTest::newRow("empty is oldest") << ""
                                         << "0.1" << -1;
        QTest::newRow("separators after the numbers are ordinary") << "1.0 (build 5)"
                                                                   << "1.0" << 1;
        // Texts the element-by-element reading cannot line up rank below every real version.
        QTest::newRow("control character") << "9.9\x01"
                                           << "0.1" << -1;
        // Even the empty text, older than 0.1 above, ranks higher than a text holding a control
        // character.
        QTest::newRow("tab") << "9.9\t"
                             << "" << -1;
        QTest::newRow("run of periods") << "9....9"
                                        << "0" << -1;
        QTest::newRow("leading period") << ".9"
                                        << "a" << -1;
        QTest::newRow("leading dash") << "-9"
                                      << "0" << -1;
        // Both texts contain a double period, yet they do not collapse into one equal rank: 10
        // still beats 9 by value.
        QTest::newRow("odd texts still ordered") << "1..10"
                                                 << "1..9" << 1;
        QTest::newRow("odd text after the dash is ignored") << "1.0-\x01.."
                                                            << "1.0" << 0;
    }
    void versionsCompareLikeSparkle() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // Only the sign of the result counts, so it is reduced to -1, 0 or 1 before the check.
        QCOMPARE(compareSparkleVersions(a, b) > 0   ? 1
                 : compareSparkleVersions(a, b) < 0 ? -1
                                                    : 0,
                 order);
        // Swapping the arguments must flip the sign, so a row expecting 1 also checks for -1, and
        // equal texts must stay equal both ways.
        const int reverse = compareSparkleVersions(b, a);
        QCOMPARE(reverse > 0 ? 1 : reverse < 0 ? -1 : 0, -order);
    }

    // Every short text over digits, letters, separators and a control character, against every
    // other: the comparison must be induced by a rank, i.e. a total order that a feed cannot
    // turn into a cycle.
    void orderIsTotalOverEveryShortText() {
        const QString alphabet = QStringLiteral("09.-a\x01");
        QStringList texts{QString()};
        // Each round extends the texts of the previous length by one character. Fixing the end
        // before appending keeps the loop from running into its own additions. Six characters and
        // lengths 0 to 4 give 1 + 6 + 36 + 216 + 1296 = 1555 texts.
        for (qsizetype from = 0, length = 1; length <= 4; ++length) {
            const qsizetype to = texts.size();
            for (qsizetype i = from; i < to; ++i) {
                for (const QChar c : alphabet)
                    texts.append(texts.at(i) + c);
            }
            from = to;
        }
        const qsizetype n = texts.size();
        // A flat n by n table, with the result of text i against text j at i * n + j. One byte per
        // sign keeps the roughly 2.4 million pairs small.
        QList<qint8> order(n * n);
        QList<qsizetype> rank(n, 0); // how many texts rank below each one
        for (qsizetype i = 0; i < n; ++i) {
            for (qsizetype j = 0; j < n; ++j) {
                const int c = compareSparkleVersions(texts.at(i), texts.at(j));
                order[i * n + j] = qint8((c > 0) - (c < 0));
                if (c > 0)
                    ++rank[i];
            }
        }
        // Needs the finished ranks, hence a second pass. In a consistent order equal texts have
        // equally many texts below them and a greater one has more, so the ranks alone must
        // reproduce each stored sign. In a cycle a > b > c > a the ranks cannot rise at every
        // step, so at least one pair mismatches.
        for (qsizetype i = 0; i < n; ++i) {
            for (qsizetype j = 0; j < n; ++j) {
                const int byRank = (rank.at(i) > rank.at(j)) - (rank.at(i) < rank.at(j));
                // Percent-encoding makes the control character readable in the failure message, as
                // %01.
                if (order.at(i * n + j) != byRank)
                    QFAIL(qPrintable(
                        QStringLiteral("\"%1\" against \"%2\" is not ordered consistently")
                            .arg(texts.at(i).toUtf8().toPercentEncoding(),
                                 texts.at(j).toUtf8().toPercentEncoding())));
            }
        }
    }

    void feedOffersTheNewestApplicableItem() {
        // The highest version is marked for macOS and the expected 1.2 stands third, so neither
        // the top number nor the feed position alone gives the right answer.
        const Appcast appcast = Appcast::parse(feed(
            item("1.1") + item("1.3", "https://example.com/mac.dmg", "sparkle:os=\"macos\"") +
            item("1.2", "https://example.com/l-1.2.tar.gz", "sparkle:os=\"linux\"") + item("0.9")));
        QVERIFY(!appcast.error);
        // Parsing keeps the macOS item too; the platform is only taken into account when an update
        // is chosen.
        QCOMPARE(appcast.items.size(), 4);
        const auto best = appcast.bestUpdate(QStringLiteral("1.0"));
        QVERIFY(best);
        QCOMPARE(best->version, QStringLiteral("1.2"));
        QCOMPARE(best->downloadUrl, QUrl(QStringLiteral("https://example.com/l-1.2.tar.gz")));
        QCOMPARE(best->releaseNotes, QStringLiteral("<p>Notes 1.2</p>"));
        // An update must be strictly newer, so an installed 1.2 is not offered 1.2 again.
        QVERIFY(!appcast.bestUpdate(QStringLiteral("1.2")));
    }

    void versionsOnTheEnclosureAreRead() {
        // Here the versions are attributes of the enclosure instead of child elements, and they
        // differ so that mixing up the two would show.
        const Appcast appcast = Appcast::parse(
            feed("<item><enclosure url=\"https://example.com/a\" sparkle:version=\"7\" "
                 "sparkle:shortVersionString=\"0.7\"/></item>"));
        QCOMPARE(appcast.items.size(), 1);
        QCOMPARE(appcast.items.first().version, QStringLiteral("7"));
        QCOMPARE(appcast.items.first().displayVersion(), QStringLiteral("0.7"));
    }

    void malformedFeeds_data() {
        QTest::addColumn<QByteArray>("xml");
        // Separates a feed that cannot be read from one that reads well but yields no usable item.
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("items");
        QTest::newRow("not xml") << QByteArray("{\"version\": 2}") << true << 0;
        QTest::newRow("empty") << QByteArray() << true << 0;
        QTest::newRow("not rss") << QByteArray("<feed><entry/></feed>") << true << 0;
        // The first 150 bytes end within the channel title, before the item begins.
        QTest::newRow("truncated") << feed(item("2.0")).left(150) << true << 0;
        QTest::newRow("no version")
            << feed("<item><enclosure url=\"https://e.com/a\"/></item>") << false << 0;
        // Items with a file or plain http download are left out without making the whole feed an
        // error.
        QTest::newRow("unsafe download")
            << feed(item("2.0", "file:///etc/passwd") + item("2.1", "http://example.com/plain"))
            << false << 0;
        QTest::newRow("no items") << feed("") << false << 0;
    }
    void malformedFeeds() {
        QFETCH(QByteArray, xml);
        QFETCH(bool, failed);
        QFETCH(int, items);
        const Appcast appcast = Appcast::parse(xml);
        QCOMPARE(appcast.error.has_value(), failed);
        QCOMPARE(appcast.items.size(), items);
        // Choosing an update must also work after a failed parse, and simply finds nothing.
        QVERIFY(!appcast.bestUpdate(QStringLiteral("0.1")));
    }
};

// Supplies main() without needing a display. The moc include below is required because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAppcast)
#include "tst_appcast.moc"
