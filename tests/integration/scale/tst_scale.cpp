#include "../relay/app_socket.h"
#include "fake_speech_service.h"
#include "fakes.h"
#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"
#include "transport/websocket_service.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <csignal>
#include <limits>

using namespace lexavo;

namespace {

const QString appToken = QStringLiteral("app-id-token-scale");

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QByteArray httpGet(const QUrl &url) {
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(url));
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000))
        return {};
    const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : "";
    delete reply;
    return body;
}

// One lexavo-server running the relay engine, with a stand-in speech service of its own, so
// that each stand-in's streams are the sessions that instance relayed.
struct Instance {
    Instance(const QString &keyFile, const QByteArray &grace) {
        FakeSpeechService::Behaviour echo;
        echo.echo = true;
        service = std::make_unique<FakeSpeechService>(echo);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(qEnvironmentVariable("LEXAVO_SERVER"),
                      {QStringLiteral("--engine"), QStringLiteral("relay"),
                       QStringLiteral("--upstream-url"), service->url().toString(),
                       QStringLiteral("--upstream-key-file"), keyFile, QStringLiteral("--token"),
                       appToken, QStringLiteral("--drain-grace"), QString::fromLatin1(grace),
                       QStringLiteral("--limit"), QStringLiteral("max-sessions-per-user=50")});
        if (!process.waitForReadyRead(10000))
            qFatal("lexavo-server did not start");
        port = quint16(QRegularExpression(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"))
                           .match(QString::fromLatin1(process.readLine()))
                           .captured(1)
                           .toUInt());
    }
    ~Instance() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    /// A value of the instance's /metrics, or -1 when it does not answer.
    qint64 metric(const QByteArray &name) const {
        const QByteArray text =
            httpGet(QUrl(QStringLiteral("http://127.0.0.1:%1/metrics").arg(port)));
        for (const QByteArray &line : text.split('\n'))
            if (line.startsWith(name + ' '))
                return line.mid(name.size() + 1).toLongLong();
        return -1;
    }

    std::unique_ptr<FakeSpeechService> service;
    QProcess process;
    quint16 port = 0;
};

// HAProxy with the deployed configuration; only its addresses come from here.
struct Balancer {
    explicit Balancer(const std::vector<std::unique_ptr<Instance>> &instances) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LEXAVO_LB_LISTEN"),
                           QStringLiteral("127.0.0.1:%1").arg(port));
        environment.insert(QStringLiteral("LEXAVO_LB_BIND_OPTIONS"), QString());
        environment.insert(QStringLiteral("LEXAVO_LB_STATS"),
                           QStringLiteral("127.0.0.1:%1").arg(statsPort));
        for (size_t i = 0; i < instances.size(); ++i)
            environment.insert(QStringLiteral("LEXAVO_RELAY_%1").arg(i + 1),
                               QStringLiteral("127.0.0.1:%1").arg(instances[i]->port));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(qEnvironmentVariable("LEXAVO_HAPROXY"),
                      {QStringLiteral("-db"), QStringLiteral("-f"),
                       qEnvironmentVariable("LEXAVO_HAPROXY_CONFIG")});
    }
    ~Balancer() {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
    }
    /// HAProxy's view of each instance: "UP", "DOWN", ... by server name.
    QHash<QString, QString> states() const {
        const QList<QByteArray> lines =
            httpGet(QUrl(QStringLiteral("http://127.0.0.1:%1/stats;csv").arg(statsPort)))
                .split('\n');
        QHash<QString, QString> out;
        if (lines.isEmpty())
            return out;
        const int status = int(lines.first().split(',').indexOf("status"));
        for (const QByteArray &line : lines) {
            const QList<QByteArray> fields = line.split(',');
            if (fields.value(0) == "relays" && fields.value(1).startsWith("relay"))
                out.insert(QString::fromLatin1(fields.value(1)),
                           QString::fromLatin1(fields.value(status)));
        }
        return out;
    }
    bool allUp(int count) const {
        const QHash<QString, QString> now = states();
        return now.size() == count &&
               std::all_of(now.cbegin(), now.cend(), [](const QString &s) { return s == "UP"; });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)); }
    QUrl socketUrl() const {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(port));
    }

    quint16 port = freePort();
    quint16 statsPort = freePort();
    QProcess process;
};

// The app's session core through the balancer, fed numbered 20 ms chunks as a microphone
// would: [session u32][chunk number u32] then silence. What reached the speech services, by
// number, is what the user did not lose.
struct AppSession {
    AppSession(quint32 number, const QUrl &backend)
        : id(number) {
        SessionServices services(store, clock);
        services.timing = Timing().scaledDown(10);
        auto owned = std::make_unique<WebSocketService>(backend, services.timing);
        socket = owned.get();
        services.socket = std::move(owned);
        viewModel = std::make_unique<TranscriptionViewModel>(std::move(services));
        auth.user = AuthUser{
            QStringLiteral("uid-%1").arg(id), QStringLiteral("a@example.com"), {}, {}, appToken};
        auth.freshToken = TextResult::success(appToken);
        viewModel->configureAuthentication(&auth);
        QObject::connect(socket, &TranscriptionStream::statusReceived,
                         [this](const SessionStatus &status) {
                             if (status.reason == StatusReason::ServerError ||
                                 status.reason == StatusReason::Reconnecting)
                                 lastChunkBeforeNotice = std::min(lastChunkBeforeNotice, sent);
                         });
        feed.setInterval(20);
        QObject::connect(&feed, &QTimer::timeout, [this] {
            QByteArray chunk(640, '\0');
            qToLittleEndian(magic + id, chunk.data());
            qToLittleEndian(++sent, chunk.data() + 4);
            socket->sendAudioChunk(chunk);
        });
        viewModel->startRecording();
        feed.start();
    }
    qsizetype captionLength() const {
        qsizetype length = 0;
        for (const auto &segment : viewModel->transcriptionSegments())
            length += segment.finalText.size();
        return length;
    }
    /// Chunk numbers of this session that reached any of the services.
    QSet<quint32> arrived(const std::vector<std::unique_ptr<Instance>> &instances) const {
        QSet<quint32> out;
        for (const auto &instance : instances)
            for (const FakeSpeechService::Stream &stream : instance->service->streams())
                for (const QByteArray &head : stream.audioHeads)
                    if (head.size() >= 8 &&
                        qFromLittleEndian<quint32>(head.constData()) == magic + id)
                        out.insert(qFromLittleEndian<quint32>(head.constData() + 4));
        return out;
    }

    static constexpr quint32 magic = 0x4c580000;
    quint32 id;
    MemoryPreferenceStore store;
    SystemClock clock;
    FakeAuthState auth;
    WebSocketService *socket = nullptr;
    std::unique_ptr<TranscriptionViewModel> viewModel;
    QTimer feed;
    quint32 sent = 0;
    /// The last chunk counted before the app heard that its instance went away.
    quint32 lastChunkBeforeNotice = std::numeric_limits<quint32>::max();
};

int streamsOf(const Instance &instance) {
    return instance.service->streamCount();
}

} // namespace

// HAProxy (with deploy/haproxy.cfg) in front of three lexavo-server relays on loopback, each
// relaying to a stand-in speech service: spread, rolling drain, and an instance killed outright.
class TestScale : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_keyFile;
    std::vector<std::unique_ptr<Instance>> m_instances;
    std::unique_ptr<Balancer> m_balancer;

    void startAll() {
        m_balancer.reset();
        m_instances.clear();
        for (int i = 0; i < 3; ++i)
            m_instances.push_back(std::make_unique<Instance>(m_keyFile, "3"));
        m_balancer = std::make_unique<Balancer>(m_instances);
        QVERIFY(m_balancer->process.waitForStarted());
        // Two good checks a second apart bring an instance in.
        QTRY_VERIFY_WITH_TIMEOUT(m_balancer->allUp(3), 10000);
    }

private slots:
    void initTestCase() {
        m_keyFile = m_dir.filePath(QStringLiteral("upstream.key"));
        QFile key(m_keyFile);
        QVERIFY(key.open(QIODevice::WriteOnly) && key.write("upstream-key-scale\n") > 0);
        QVERIFY2(QFile::exists(qEnvironmentVariable("LEXAVO_HAPROXY")),
                 "haproxy is not installed (scripts/setup.sh installs it)");
    }

    void init() { startAll(); }
    void cleanup() {
        m_balancer.reset();
        m_instances.clear();
    }

    void sessionsSpreadOverTheInstances() {
        std::vector<std::unique_ptr<AppSocket>> apps;
        for (int i = 0; i < 9; ++i) {
            apps.push_back(std::make_unique<AppSocket>(m_balancer->socketUrl(), appToken));
            QVERIFY(apps.back()->acknowledged());
        }
        for (const auto &instance : m_instances) {
            QCOMPARE(instance->metric("lexavo_sessions_open"), 3);
            QCOMPARE(streamsOf(*instance), 3);
        }
        // The operators' counters are not served on the public address.
        QNetworkAccessManager network;
        QNetworkReply *reply =
            network.get(QNetworkRequest(m_balancer->url().resolved(QUrl("/metrics"))));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        delete reply;
    }

    void aLostInstanceHandsItsSessionsOn_data() {
        QTest::addColumn<bool>("graceful");
        QTest::newRow("drained with SIGTERM") << true;
        QTest::newRow("killed with SIGKILL") << false;
    }

    void aLostInstanceHandsItsSessionsOn() {
        QFETCH(bool, graceful);
        // A raw socket and an app session on every instance (the fewest open goes first).
        std::vector<std::unique_ptr<AppSocket>> raws;
        for (int i = 0; i < 3; ++i) {
            raws.push_back(std::make_unique<AppSocket>(m_balancer->socketUrl(), appToken));
            QVERIFY(raws.back()->acknowledged());
        }
        std::vector<std::unique_ptr<AppSession>> apps;
        for (quint32 i = 0; i < 3; ++i) {
            apps.push_back(std::make_unique<AppSession>(i, m_balancer->url()));
            QTRY_VERIFY_WITH_TIMEOUT(apps.back()->captionLength() > 0, 10000);
        }
        for (const auto &instance : m_instances)
            QCOMPARE(instance->metric("lexavo_sessions_open"), 2);

        Instance &lost = *m_instances.front();
        const int lostStreams = streamsOf(lost);
        auto onLost = std::find_if(apps.begin(), apps.end(), [&lost](const auto &app) {
            for (const auto &stream : lost.service->streams())
                for (const QByteArray &head : stream.audioHeads)
                    if (qFromLittleEndian<quint32>(head.constData()) == AppSession::magic + app->id)
                        return true;
            return false;
        });
        QVERIFY(onLost != apps.end());
        AppSession &moved = **onLost;

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        ::kill(pid_t(lost.process.processId()), graceful ? SIGTERM : SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(m_balancer->states().value("relay1") != "UP", 5000);
        qInfo("HAProxy took relay1 out %lld ms after the signal", sinceSignal.elapsed());
        // A session opened now lands on another instance.
        AppSocket late(m_balancer->socketUrl(), appToken);
        QVERIFY(late.acknowledged());
        QCOMPARE(streamsOf(lost), lostStreams);

        if (graceful) {
            // Its sessions run on through the grace, then close as going away.
            QTest::qWait(300);
            QVERIFY(std::all_of(raws.cbegin(), raws.cend(), [](const auto &raw) {
                return raw->socket.state() == QAbstractSocket::ConnectedState;
            }));
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::count_if(raws.cbegin(), raws.cend(),
                                               [](const auto &raw) {
                                                   return raw->socket.state() ==
                                                          QAbstractSocket::UnconnectedState;
                                               }) == 1,
                                 8000);
        const auto closed = std::find_if(raws.cbegin(), raws.cend(), [](const auto &raw) {
            return raw->socket.state() == QAbstractSocket::UnconnectedState;
        });
        if (graceful) {
            QCOMPARE((*closed)->socket.closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
            QVERIFY((*closed)->lastText().contains(QLatin1String("shutting down")));
            QTRY_COMPARE_WITH_TIMEOUT(lost.process.state(), QProcess::NotRunning, 5000);
            QCOMPARE(lost.process.exitCode(), 0);
        }

        // The moved session reconnects through HAProxy and captions go on.
        QTRY_VERIFY_WITH_TIMEOUT(moved.lastChunkBeforeNotice != std::numeric_limits<quint32>::max(),
                                 5000);
        const qsizetype captionsAtSwitch = moved.captionLength();
        QTRY_VERIFY_WITH_TIMEOUT(moved.captionLength() > captionsAtSwitch + 20, 10000);
        QVERIFY(!moved.viewModel->isStalled());
        for (const auto &app : apps)
            app->feed.stop();
        const quint32 sent = moved.sent;
        QTRY_COMPARE_WITH_TIMEOUT(moved.arrived(m_instances).contains(sent), true, 5000);
        const QSet<quint32> arrived = moved.arrived(m_instances);
        QList<quint32> lostChunks;
        for (quint32 n = 1; n <= sent; ++n)
            if (!arrived.contains(n))
                lostChunks.append(n);
        qInfo("%s: %lld of %u chunks (20 ms each) lost in the switch, chunk %u was the last "
              "before the app heard of it",
              graceful ? "drain" : "kill", qint64(lostChunks.size()), sent,
              moved.lastChunkBeforeNotice);
        // What was captured once the app knew its instance had gone is never lost: it is held
        // back and goes to the new instance.
        for (quint32 n : lostChunks)
            QVERIFY2(n <= moved.lastChunkBeforeNotice, qPrintable(QString::number(n)));
        // The other sessions never noticed.
        for (const auto &app : apps)
            if (app.get() != &moved)
                QTRY_COMPARE(app->arrived(m_instances).size(), qsizetype(app->sent));
        for (const auto &app : apps)
            app->viewModel->stopRecording();
    }
};

QTEST_GUILESS_MAIN(TestScale)
#include "tst_scale.moc"
