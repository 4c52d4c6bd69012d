#include "presentation/desktop_services.h"
#include "presentation/sidebar/support_popover.h"
#include "recording_url_opener.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

class TestSupportPopover : public QObject {
    Q_OBJECT

    RecordingUrlOpener m_links;
    SystemDesktopServices m_desktop;

    static SupportContacts contacts(const QString &phone, const QString &booking,
                                    const QString &chat) {
        return {phone, booking, chat, QStringLiteral("help@lexavo.example")};
    }

private slots:
    void init() { m_links.opened.clear(); }

    void copyEmailPutsExactlyTheAddress() {
        QClipboard *clipboard = QGuiApplication::clipboard();
        auto *html = new QMimeData;
        html->setHtml("<b>earlier</b>");
        html->setText("earlier");
        clipboard->setMimeData(html);

        SupportPopover popover(
            contacts("tel:+10000000000", "https://book.example", "https://chat.example"), m_links,
            m_desktop);
        QSignalSpy dismissed(&popover, &SupportPopover::dismissed);
        popover.activate(SupportPopover::CopyEmail);

        QCOMPARE(clipboard->text(), QStringLiteral("help@lexavo.example"));
        QCOMPARE(clipboard->mimeData()->formats(), QStringList{"text/plain"});
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(m_links.opened.isEmpty());
    }

    void links_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opens");
        QTest::newRow("phone") << int(SupportPopover::TalkToSupport) << "tel:+15550100" << true;
        QTest::newRow("booking") << int(SupportPopover::BookCall)
                                 << "https://book.example/lexavo?x=1" << true;
        QTest::newRow("chat") << int(SupportPopover::CommunityChat) << "https://chat.example/inv"
                              << true;
        QTest::newRow("not a URL") << int(SupportPopover::BookCall) << "book a call" << false;
        QTest::newRow("empty") << int(SupportPopover::CommunityChat) << "" << false;
        QTest::newRow("plain http")
            << int(SupportPopover::BookCall) << "http://book.example" << false;
        QTest::newRow("script scheme")
            << int(SupportPopover::CommunityChat) << "javascript:alert(1)" << false;
        QTest::newRow("local file")
            << int(SupportPopover::BookCall) << "file:///etc/passwd" << false;
        QTest::newRow("https without host") << int(SupportPopover::BookCall) << "https:" << false;
        QTest::newRow("empty tel") << int(SupportPopover::TalkToSupport) << "tel:" << false;
    }

    void links() {
        QFETCH(int, entry);
        QFETCH(QString, link);
        QFETCH(bool, opens);
        SupportPopover popover(contacts(link, link, link), m_links, m_desktop);
        QSignalSpy dismissed(&popover, &SupportPopover::dismissed);
        popover.activate(entry);
        QCOMPARE(dismissed.count(), 1); // every entry closes, whether or not it opened
        QCOMPARE(m_links.opened, opens ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
    }

    // Without an address, its entry copies nothing: the clipboard keeps what the user had.
    void entryWithoutATargetOnlyCloses() {
        QGuiApplication::clipboard()->setText("kept");
        SupportPopover popover({"tel:+1", "https://a.example", "https://b.example", ""}, m_links,
                               m_desktop);
        QSignalSpy dismissed(&popover, &SupportPopover::dismissed);
        popover.activate(SupportPopover::CopyEmail);
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(m_links.opened.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        popover.activate(9); // not an entry
        QCOMPARE(dismissed.count(), 1);
    }

    // Only the ways this installation gives a target are offered, in their order.
    void entries_data() {
        QTest::addColumn<SupportContacts>("contacts");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("all deployed")
            << SupportContacts{"tel:+15550100", "https://book.example", "https://chat.example",
                               "help@lexavo.example"}
            << QStringList{"Talk to Support", "Book a call", "WhatsApp Group",
                           "help@lexavo.example"};
        QTest::newRow("none: this computer alone") << SupportContacts{} << QStringList{};
        QTest::newRow("an address only") << SupportContacts{"", "", "", "help@lexavo.example"}
                                         << QStringList{"help@lexavo.example"};
        QTest::newRow("links that cannot open, no address")
            << SupportContacts{"tel:", "http://book.example", "chat", "help desk"} << QStringList{};
    }
    void entries() {
        QFETCH(SupportContacts, contacts);
        QFETCH(QStringList, titles);
        SupportPopover popover(contacts, m_links, m_desktop);
        QStringList shown;
        for (const QVariant &entry : popover.entries()) {
            const QVariantMap map = entry.toMap();
            shown.append(map.value("title").toString());
            // Each entry does what it says.
            QCOMPARE(map.value("isCopy").toBool(),
                     map.value("action").toInt() == SupportPopover::CopyEmail);
        }
        QCOMPARE(shown, titles);
        QCOMPARE(popover.hasEntries(), !titles.isEmpty());
    }
};

QTEST_MAIN(TestSupportPopover)
#include "tst_support_popover.moc"
