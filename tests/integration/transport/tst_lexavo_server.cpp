/*
 * Starts the server as a child process, talks to it with the real socket client and over HTTP, and
 * checks its output, its record file and its exit. Scripts and records pass between the two
 * processes as files in a temporary directory shared by the tests. The port comes from the line
 * the server prints, so nothing can connect before that line has been read.
 */
#include "status_texts.h"
#include "transport/websocket_service.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;
using namespace std::chrono_literals;

// The lexavo-server program itself, started as a separate process.
class TestLexavoServer : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Returns the path for the command line. The QFile is closed on return, which flushes the
    // contents before the child process is started to read them.
    QString writeFile(const QString &name, const QByteArray &contents) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write(contents);
        return file.fileName();
    }

    // With LEXAVO_SERVER unset the path is empty, no process starts, and the first wait in either
    // test fails.
    static QString serverProgram() { return qEnvironmentVariable("LEXAVO_SERVER"); }

private slots:
    void servesARecordedSessionOnLoopback() {
        // The script holds its token back until audio arrives, so receiving the token later shows
        // that the audio reached the server.
        const QString script = writeFile(QStringLiteral("script.jsonl"),
                                         "{\"action\":\"wait\",\"for\":\"audio\"}\n"
                                         "{\"tokens\":[{\"text\":\" ok\",\"is_final\":true}]}\n");
        const QString record = dir.filePath(QStringLiteral("record.jsonl"));
        QProcess server;
        server.start(serverProgram(),
                     {QStringLiteral("--token"), QStringLiteral("secret-token"),
                      QStringLiteral("--engine"), QStringLiteral("scripted"),
                      QStringLiteral("--script"), script, QStringLiteral("--record"), record});
        QVERIFY(server.waitForReadyRead(5000));
        // The pattern is anchored at both ends and captures the port, which both the socket URL
        // and the HTTP URL below are built from.
        const QRegularExpressionMatch listening =
            QRegularExpression(QStringLiteral("^listening 127\\.0\\.0\\.1:(\\d+)$"))
                .match(QString::fromLatin1(server.readLine().trimmed()));
        QVERIFY(listening.hasMatch());

        Timing timing;
        timing.keepalivePing = 10s;
        WebSocketService service(QUrl(QStringLiteral("http://127.0.0.1:") + listening.captured(1)),
                                 timing);
        QSignalSpy tokens(&service, &TranscriptionStream::tokensReceived);
        QSignalSpy status(&service, &TranscriptionStream::statusReceived);
        service.start(WebSocketConfig{}, AudioSource::Mic,
                      [](const TextCallback &done) { done(TextResult::success("secret-token")); });
        // An empty status text follows the acknowledgement. The size check comes first because
        // last() must not be called on an empty list.
        QTRY_VERIFY(!status.isEmpty() && statusTexts(status).last().isEmpty());
        service.sendAudioChunk(QByteArray(3200, '\0'));
        QTRY_COMPARE(tokens.size(), 1);
        service.stop();

        QStringList kinds;
        QByteArray contents;
        // Another process writes the file, so each try opens and reads it afresh. The list is
        // cleared each time, or a second try would append the same kinds again; a half-written
        // line merely yields an empty kind until the next try.
        QTRY_VERIFY([&] {
            QFile file(record);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            contents = file.readAll();
            kinds.clear();
            for (const QByteArray &line : contents.split('\n')) {
                if (!line.isEmpty())
                    kinds << QJsonDocument::fromJson(line).object().value("kind").toString();
            }
            return kinds.contains(QStringLiteral("close"));
        }());
        // The list is compared whole, so an extra, missing or reordered event fails the test.
        QCOMPARE(kinds, QStringList({"open", "auth", "config", "wav_header", "audio",
                                     "end_of_audio", "close"}));
        QVERIFY2(!contents.contains("secret-token"), "credentials must not reach the record");

        // The API's bearer token is withheld from the record file as well.
        QNetworkAccessManager http;
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:") + listening.captured(1) +
                                     QStringLiteral("/api/translate/")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer secret-token");
        // The reply is declared after its manager and is therefore destroyed before it.
        std::unique_ptr<QNetworkReply> reply(
            http.post(request, R"({"text":"hello","target_language":"es"})"));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        contents = file.readAll();
        // The request must be in the file first, otherwise the check for the withheld token would
        // pass without proving anything.
        QVERIFY(contents.contains("api_request"));
        QVERIFY2(!contents.contains("secret-token"), "credentials must not reach the record");
        server.terminate();
        QVERIFY(server.waitForFinished(5000));
    }

    void refusesABadScriptWithItsLineNumber() {
        const QString script =
            writeFile(QStringLiteral("bad.jsonl"), "{\"tokens\":[]}\n{\"action\":\"explode\"}\n");
        QProcess server;
        server.start(serverProgram(), {QStringLiteral("--engine"), QStringLiteral("scripted"),
                                       QStringLiteral("--script"), script});
        // The program has to end by itself here, as nothing terminates it; its error text is read
        // once it has finished.
        QVERIFY(server.waitForFinished(5000));
        QCOMPARE(server.exitCode(), 2);
        QVERIFY(
            server.readAllStandardError().contains("script line 2: unknown action \"explode\""));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the .moc include below has to follow it.
QTEST_GUILESS_MAIN(TestLexavoServer)
#include "tst_lexavo_server.moc"
