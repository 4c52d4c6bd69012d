// The app's own lexavo-server as another account on the same computer meets it: it may take a
// loopback port our server left, and it must get neither the launch token nor any audio.
#include "app/local_server.h"
#include "status_texts.h"
#include "transport/websocket_service.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <unistd.h>

using namespace lexavo;

namespace {

constexpr uid_t nobody = 65534;

// A lexavo-server with the scripted engine, as this user or as nobody, recording every message
// it receives (an auth message among them, whatever its token).
struct OtherServer {
    OtherServer(std::optional<uid_t> user, quint16 wantedPort) {
        dir.setAutoRemove(true);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther);
        QStringList arguments{qEnvironmentVariable("LEXAVO_SERVER"),
                              QStringLiteral("--engine"),
                              QStringLiteral("scripted"),
                              QStringLiteral("--port"),
                              QString::number(wantedPort),
                              QStringLiteral("--token"),
                              QStringLiteral("what-an-app-would-send"),
                              QStringLiteral("--record"),
                              record()};
        if (user)
            arguments = QStringList{QStringLiteral("--reuid=%1").arg(*user),
                                    QStringLiteral("--regid=%1").arg(*user),
                                    QStringLiteral("--clear-groups")} +
                        arguments;
        process.start(user ? QStringLiteral("setpriv") : arguments.takeFirst(), arguments);
        if (!process.waitForReadyRead(10000))
            return;
        const QRegularExpressionMatch listening =
            QRegularExpression(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"))
                .match(QString::fromLatin1(process.readLine()));
        this->port = quint16(listening.captured(1).toUInt());
    }
    ~OtherServer() {
        process.terminate();
        process.waitForFinished(5000);
    }
    QString record() const { return dir.filePath(QStringLiteral("record.jsonl")); }
    QStringList heard() const {
        QStringList kinds;
        QFile file(record());
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    kinds << QJsonDocument::fromJson(line).object().value("kind").toString();
        }
        return kinds;
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)); }

    QTemporaryDir dir;
    QProcess process;
    quint16 port = 0;
};

} // namespace

class TestLocalServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(qEnvironmentVariable("LEXAVO_SERVER")).isExecutable(),
                 "LEXAVO_SERVER names no lexavo-server");
    }

    void theSocketTrustsOnlyThisUsersServer_data() {
        QTest::addColumn<bool>("otherUser");
        QTest::newRow("another user's") << true;
        QTest::newRow("this user's") << false;
    }

    void theSocketTrustsOnlyThisUsersServer() {
        QFETCH(bool, otherUser);
        if (otherUser && ::geteuid() != 0)
            QSKIP("acting as another user needs root");
        OtherServer server(otherUser ? std::optional(nobody) : std::nullopt, 0);
        QVERIFY2(server.port != 0, server.process.readAllStandardError().constData());
        WebSocketService socket(server.url(), Timing().scaledDown(10));
        socket.setPeerCheck(&LocalServer::isOwnPeer);
        QSignalSpy status(&socket, &TranscriptionStream::statusReceived);
        socket.start(WebSocketConfig{}, AudioSource::Mic, [](const TextCallback &done) {
            done(TextResult::success(QStringLiteral("what-an-app-would-send")));
        });
        socket.sendAudioChunk(QByteArray(3200, '\1'));
        QTRY_VERIFY(server.heard().contains(QStringLiteral("open")));
        if (otherUser) {
            QTRY_VERIFY(statusTexts(status).join(u'\n').contains(
                QLatin1String("Another program answered")));
            QTest::qWait(300); // what it would have sent has had time to arrive
            const QStringList heard = server.heard();
            QVERIFY2(!heard.contains(QStringLiteral("auth")) &&
                         !heard.contains(QStringLiteral("config")) &&
                         !heard.contains(QStringLiteral("audio")),
                     qPrintable(heard.join(u' ')));
        } else {
            QTRY_VERIFY(server.heard().contains(QStringLiteral("config")));
        }
        socket.stop();
    }

    void aServerThatDiesComesBackOnAFreshPortItsOldOneTaken() {
        if (::geteuid() != 0)
            QSKIP("acting as another user needs root");
        LocalServer server(qEnvironmentVariable("LEXAVO_SERVER"));
        QSignalSpy ready(&server, &LocalServer::ready);
        QSignalSpy failed(&server, &LocalServer::failed);
        server.start();
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
        const quint16 oldPort = quint16(server.url().port());

        ::kill(pid_t(server.processId()), SIGKILL);
        // Another account binds the freed port before the app's server could come back.
        OtherServer squatter(nobody, oldPort);
        QCOMPARE(squatter.port, oldPort);
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 30000);
        QCOMPARE(failed.count(), 0);
        QVERIFY(server.url().port() != oldPort);
        server.stop();
    }
};

QTEST_GUILESS_MAIN(TestLocalServer)
#include "tst_local_server.moc"
