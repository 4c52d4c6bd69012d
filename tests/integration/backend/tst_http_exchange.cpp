// The one way the app sends HTTP requests, against a loopback server: what the caller hears
// and the one line a failure leaves, which never holds the query or the token.
#include "backend/http_exchange.h"
#include "loopback_http_server.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace lexavo;

namespace {

// A Qt message handler is a plain function pointer and cannot carry state, so the captured lines
// live at file scope. They stay from one row to the next until cleared.
QStringList g_lines;

// Puts the category in front of the text, so that a check can also see which category logged the
// line.
void keepLine(QtMsgType, const QMessageLogContext &context, const QString &text) {
    g_lines << QStringLiteral("%1: %2").arg(QLatin1String(context.category), text);
}

} // namespace

class TestHttpExchange : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;
    LoopbackHttpServer m_server;
    // The handler is installed once and reads this as a request arrives, so a row has to store its
    // status before it sends.
    int m_status = 200;

private slots:
    void initTestCase() {
        QVERIFY(m_server.isListening());
        m_server.setHandler([this](const RecordedRequest &) {
            return QHttpServerResponse("text/plain", "abcdefgh",
                                       QHttpServerResponse::StatusCode(m_status));
        });
    }

    void failuresLeaveOneLine_data() {
        QTest::addColumn<int>("status"); // 0: nobody listens
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("line"); // empty: none
        QTest::newRow("answer") << 200 << false << "";
        QTest::newRow("refusal") << 500 << false << "/doc answered 500";
        QTest::newRow("refusal the caller expects") << 404 << true << "";
        QTest::newRow("nobody listening") << 0 << false << "/doc unreachable: ";
    }
    void failuresLeaveOneLine() {
        QFETCH(int, status);
        QFETCH(bool, expected);
        QFETCH(QString, line);
        m_status = status;
        HttpRequest request;
        request.url = status ? m_server.url(QStringLiteral("/doc"))
                             : QUrl(QStringLiteral("http://127.0.0.1:9/doc"));
        request.url.setQuery(QStringLiteral("key=query-secret"));
        request.bearerToken = QStringLiteral("token-secret");
        // The server's body is the eight bytes "abcdefgh", so a cap of 4 must leave "abcd".
        request.maxBodyBytes = 4;
        if (expected)
            request.expectedStatuses = {status};

        g_lines.clear();
        // Put back before the first check, because a failed check returns from the function at
        // once and would leave the handler installed for later tests.
        const QtMessageHandler previous = qInstallMessageHandler(keepLine);
        std::optional<HttpReply> reply;
        QObject context;
        sendHttp(m_network, request, &context, [&reply](const HttpReply &r) { reply = r; });
        const bool answered = QTest::qWaitFor([&reply] { return reply.has_value(); }, 5000);
        qInstallMessageHandler(previous);
        QVERIFY(answered);

        QCOMPARE(reply->status, status);
        QCOMPARE(reply->isConnectionFailure(), status == 0);
        QCOMPARE(reply->body, status ? QByteArray("abcd") : QByteArray()); // never past the cap
        // With status 0 the request went to the port where nobody listens, so m_server has no
        // request from this row to look at.
        if (status)
            QCOMPARE(m_server.requests.last().header("Authorization"),
                     QByteArray("Bearer token-secret"));
        QCOMPARE(g_lines.size(), line.isEmpty() ? 0 : 1);
        if (!line.isEmpty()) {
            QVERIFY2(g_lines.first().startsWith(QLatin1String("lexavo.backend: http://127.0.0.1:")),
                     qPrintable(g_lines.first()));
            QVERIFY2(g_lines.first().contains(line), qPrintable(g_lines.first()));
            // Query and token both contain "secret", so one search covers the two.
            QVERIFY(!g_lines.first().contains(QLatin1String("secret")));
        }
    }

    void goneCallerHearsNothing() {
        bool called = false;
        {
            QObject context;
            HttpRequest request;
            request.url = m_server.url(QStringLiteral("/doc"));
            // The context is destroyed at the closing brace, before qWait runs the event loop that
            // could deliver a reply. The flag sits outside the block so that it can still be read
            // afterwards.
            sendHttp(m_network, request, &context, [&called](const HttpReply &) { called = true; });
        }
        QTest::qWait(200);
        QVERIFY(!called);
    }
};

QTEST_GUILESS_MAIN(TestHttpExchange)
#include "tst_http_exchange.moc"
