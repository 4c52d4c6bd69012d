// lexavo-scale-bench: app-like clients stream real-time audio through HAProxy (with
// deploy/haproxy.cfg) to several lexavo-server relays, each relaying to a stand-in speech
// service of its own, all on loopback. Prints each instance's CPU and resident memory per
// session, the delay HAProxy and the relay add to each frame (client send to service arrival,
// against clients straight to a stand-in), whether any frame or token was lost or reordered,
// and then what a rolling drain costs under that load: one instance gets SIGTERM, its sessions
// close after the grace and their clients reconnect through HAProxy.
//
// Usage: lexavo-scale-bench [--clients N (600)] [--seconds N (40)] [--instances N (3)]
//        [--grace S (5)] [--no-drain] [--haproxy path] [--config path] [--server path]

#include "fake_speech_service.h"
#include "load_support.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <csignal>
#include <cstdio>
#include <numeric>

using namespace lexavo::bench;

namespace {

quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// One app: authenticates, configures, sends the WAV header, then a frame every 100 ms. When its
// session closes before it is done (a drain), it reconnects through the balancer and goes on
// with the next frame, as the app does; tokens (each stream echoes its frames' count) must come
// back in order on every connection.
class LoadClient : public QObject {
public:
    LoadClient(quint32 id, const QUrl &url, const QString &token, int frames, bool viaRelay)
        : m_id(id)
        , m_url(url)
        , m_token(token)
        , m_frames(frames)
        , m_viaRelay(viaRelay) {
        m_pace.setTimerType(Qt::PreciseTimer);
        m_pace.setInterval(100);
        connect(&m_pace, &QTimer::timeout, this, [this] {
            if (m_sent == m_frames) {
                m_pace.stop();
                m_socket.sendBinaryMessage(QByteArray());
                return;
            }
            const QByteArray pcm = frame(m_id, quint32(++m_sent));
            if (m_streaming)
                m_socket.sendBinaryMessage(pcm);
            else
                m_held.append(pcm); // as the app holds back audio while it reconnects
        });
        connect(&m_socket, &QWebSocket::connected, this, [this] {
            if (m_viaRelay)
                m_socket.sendTextMessage(
                    QStringLiteral(R"({"type":"auth","token":"%1"})").arg(m_token));
            else
                begin();
        });
        connect(&m_socket, &QWebSocket::disconnected, this, [this] {
            m_streaming = false;
            if (m_finished || m_failed)
                return;
            ++m_reconnects;
            m_lostAt.start();
            QTimer::singleShot(100, this, [this] { m_socket.open(m_url); });
        });
        connect(&m_socket, &QWebSocket::textMessageReceived, this, &LoadClient::onText);
        m_socket.open(url);
    }
    bool done() const { return m_finished || m_failed; }
    bool failed() const { return m_failed; }
    int tokens() const { return m_tokens; }
    int outOfOrder() const { return m_outOfOrder; }
    int sent() const { return m_sent; }
    int reconnects() const { return m_reconnects; }
    const QList<qint64> &switchNs() const { return m_switchNs; }

private:
    void begin() {
        m_socket.sendTextMessage(
            QStringLiteral(R"({"type":"config","model":"stt-rt-v4","audio_format":"pcm_s16le",)"
                           R"("sample_rate":16000,"num_channels":1,"language":"en",)"
                           R"("language_hints":["en"],"enable_speaker_diarization":true})"));
        if (m_viaRelay) {
            QByteArray header(44, '\0');
            header.replace(0, 4, "RIFF");
            m_socket.sendBinaryMessage(header);
        }
        m_streaming = true;
        m_streamTokens = 0;
        for (const QByteArray &pcm : std::exchange(m_held, {}))
            m_socket.sendBinaryMessage(pcm);
        if (m_lostAt.isValid())
            m_switchNs.append(m_lostAt.nsecsElapsed());
        if (!m_pace.isActive() && m_sent < m_frames)
            m_pace.start();
    }
    void onText(const QString &text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        if (message.value(QStringLiteral("status")) == QLatin1String("authenticated")) {
            begin();
            return;
        }
        if (message.contains(QStringLiteral("error")) ||
            message.contains(QStringLiteral("error_code"))) {
            // The drain's "shutting down" is followed by its close; anything else is a failure.
            if (!message.value(QStringLiteral("error"))
                     .toString()
                     .contains(QLatin1String("shutting down"))) {
                std::fprintf(stderr, "client %u: %s\n", m_id, qPrintable(text));
                m_failed = true;
            }
            return;
        }
        if (message.value(QStringLiteral("finished")).toBool())
            m_finished = true;
        for (const QJsonValue &token : message.value(QStringLiteral("tokens")).toArray()) {
            const int n =
                token.toObject().value(QStringLiteral("text")).toString().trimmed().toInt();
            if (n != m_streamTokens + 1)
                ++m_outOfOrder;
            m_streamTokens = n;
            ++m_tokens;
        }
    }

    quint32 m_id;
    QUrl m_url;
    QString m_token;
    int m_frames;
    bool m_viaRelay;
    QWebSocket m_socket;
    QTimer m_pace;
    QList<QByteArray> m_held;
    bool m_streaming = false;
    int m_sent = 0;
    int m_tokens = 0;
    int m_streamTokens = 0;
    int m_outOfOrder = 0;
    int m_reconnects = 0;
    QElapsedTimer m_lostAt;
    QList<qint64> m_switchNs;
    bool m_finished = false;
    bool m_failed = false;
};

struct Delivery {
    QList<qint64> delaysNs;
    QSet<quint64> frames; ///< (client << 32 | number) of every frame that arrived
    int duplicates = 0;
    int reordered = 0;
};

void collect(const FakeSpeechService &service, Delivery &out) {
    for (const FakeSpeechService::Stream &stream : service.streams()) {
        quint32 last = 0;
        for (qsizetype i = 0; i < stream.audioHeads.size(); ++i) {
            const QByteArray &head = stream.audioHeads.at(i);
            if (head.startsWith("RIFF"))
                continue;
            const quint32 client = qFromLittleEndian<quint32>(head.constData());
            const quint32 number = qFromLittleEndian<quint32>(head.constData() + 4);
            const qint64 sentNs = qFromLittleEndian<qint64>(head.constData() + 8);
            out.delaysNs.append(stream.audioArrivalNs.at(i) - sentNs);
            if (number <= last)
                ++out.reordered;
            last = number;
            const quint64 id = (quint64(client) << 32) | number;
            if (out.frames.contains(id))
                ++out.duplicates;
            else
                out.frames.insert(id);
        }
    }
}

struct Instance {
    std::unique_ptr<FakeSpeechService> service;
    std::unique_ptr<QProcess> process;
    quint16 port = 0;
    qint64 pid = 0;
};

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    raiseFileLimit();
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption clientsOption(QStringLiteral("clients"), QStringLiteral("Clients."),
                                           QStringLiteral("n"), QStringLiteral("600"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Seconds each streams."),
                                           QStringLiteral("n"), QStringLiteral("40"));
    const QCommandLineOption instancesOption(QStringLiteral("instances"),
                                             QStringLiteral("Server instances."),
                                             QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption graceOption(QStringLiteral("grace"),
                                         QStringLiteral("Drain grace of the instances, seconds."),
                                         QStringLiteral("s"), QStringLiteral("5"));
    const QCommandLineOption noDrainOption(QStringLiteral("no-drain"),
                                           QStringLiteral("Do not drain an instance."));
    const QCommandLineOption haproxyOption(QStringLiteral("haproxy"), QStringLiteral("HAProxy."),
                                           QStringLiteral("path"),
                                           QStringLiteral("/usr/sbin/haproxy"));
    const QCommandLineOption configOption(
        QStringLiteral("config"), QStringLiteral("HAProxy configuration."), QStringLiteral("path"),
        QStringLiteral(LEXAVO_HAPROXY_CONFIG));
    const QCommandLineOption serverOption(
        QStringLiteral("server"), QStringLiteral("lexavo-server to run."), QStringLiteral("path"),
        QStringLiteral(LEXAVO_SERVER_PATH));
    parser.addOptions({clientsOption, secondsOption, instancesOption, graceOption, noDrainOption,
                       haproxyOption, configOption, serverOption});
    parser.process(app);
    const int clientCount = std::max(1, parser.value(clientsOption).toInt());
    const int seconds = std::max(20, parser.value(secondsOption).toInt());
    const int instanceCount = std::clamp(parser.value(instancesOption).toInt(), 2, 3);
    const bool drain = !parser.isSet(noDrainOption);
    const int frames = seconds * 10;

    // The same clients straight to a stand-in: what loopback, this process and the service
    // cost by themselves.
    QList<qint64> directNs;
    {
        const int directSeconds = 10;
        FakeSpeechService direct(echoing());
        std::vector<std::unique_ptr<LoadClient>> straight;
        for (int i = 0; i < clientCount; ++i) {
            straight.push_back(std::make_unique<LoadClient>(quint32(i), direct.url(), QString(),
                                                            directSeconds * 10, false));
            pump(2);
        }
        runClients(straight, directSeconds);
        Delivery d;
        collect(direct, d);
        directNs = d.delaysNs;
    }

    QTemporaryDir dir;
    QFile key(dir.filePath(QStringLiteral("upstream.key")));
    QFile tokens(dir.filePath(QStringLiteral("tokens")));
    if (!key.open(QIODevice::WriteOnly) || !tokens.open(QIODevice::WriteOnly))
        return 1;
    key.write("scale-bench-key\n");
    key.close();
    for (int i = 0; i < clientCount; ++i)
        tokens.write(QStringLiteral("user-%1\n").arg(i).toUtf8());
    tokens.close();

    std::vector<Instance> instances;
    instances.resize(size_t(instanceCount));
    for (Instance &instance : instances) {
        instance.service = std::make_unique<FakeSpeechService>(echoing());
        instance.process = std::make_unique<QProcess>();
        instance.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        instance.process->start(
            parser.value(serverOption),
            {QStringLiteral("--engine"), QStringLiteral("relay"), QStringLiteral("--upstream-url"),
             instance.service->url().toString(), QStringLiteral("--upstream-key-file"),
             key.fileName(), QStringLiteral("--tokens-file"), tokens.fileName(),
             QStringLiteral("--proxy"), QStringLiteral("127.0.0.1"),
             QStringLiteral("--drain-grace"), parser.value(graceOption)});
        if (!instance.process->waitForReadyRead(10000))
            return 1;
        instance.port =
            quint16(QRegularExpression(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"))
                        .match(QString::fromLatin1(instance.process->readLine()))
                        .captured(1)
                        .toUInt());
        instance.pid = instance.process->processId();
    }
    const quint16 lbPort = freePort();
    QProcess haproxy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LEXAVO_LB_LISTEN"),
                       QStringLiteral("127.0.0.1:%1").arg(lbPort));
    environment.insert(QStringLiteral("LEXAVO_LB_BIND_OPTIONS"), QString());
    environment.insert(QStringLiteral("LEXAVO_LB_STATS"),
                       QStringLiteral("127.0.0.1:%1").arg(freePort()));
    for (int i = 0; i < 3; ++i) // a third name for a missing instance stays unreachable
        environment.insert(
            QStringLiteral("LEXAVO_RELAY_%1").arg(i + 1),
            QStringLiteral("127.0.0.1:%1").arg(i < instanceCount ? instances[size_t(i)].port : 9));
    haproxy.setProcessEnvironment(environment);
    haproxy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    haproxy.start(parser.value(haproxyOption),
                  {QStringLiteral("-db"), QStringLiteral("-f"), parser.value(configOption)});
    if (!haproxy.waitForStarted())
        return 1;
    pump(3000); // two good checks a second apart bring each instance in
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(lbPort));

    std::vector<ProcessTimes> idle;
    for (const Instance &instance : instances)
        idle.push_back(sample(instance.pid));
    const ProcessTimes haproxyIdle = sample(haproxy.processId());
    std::vector<std::unique_ptr<LoadClient>> clients;
    for (int i = 0; i < clientCount; ++i) {
        clients.push_back(std::make_unique<LoadClient>(
            quint32(i), url, QStringLiteral("user-%1").arg(i), frames, true));
        pump(5); // a real arrival, not a burst
    }
    pump(3000);
    // Steady load, measured over a window before any drain.
    std::vector<ProcessTimes> before;
    for (const Instance &instance : instances)
        before.push_back(sample(instance.pid));
    const ProcessTimes haproxyBefore = sample(haproxy.processId());
    QElapsedTimer window;
    window.start();
    std::vector<qint64> peakKb(instances.size(), 0);
    const qint64 windowMs = qint64(seconds / 2 - 4) * 1000;
    while (window.elapsed() < windowMs) {
        pump(200);
        for (size_t i = 0; i < instances.size(); ++i)
            peakKb[i] = std::max(peakKb[i], sample(instances[i].pid).residentKb);
    }
    std::vector<ProcessTimes> after;
    for (const Instance &instance : instances)
        after.push_back(sample(instance.pid));
    const ProcessTimes haproxyAfter = sample(haproxy.processId());
    const double windowSeconds = double(window.elapsed()) / 1000.0;
    std::vector<int> sessionsAt(instances.size());
    for (size_t i = 0; i < instances.size(); ++i)
        sessionsAt[i] = instances[i].service->streamCount();

    const int steadyFramesSent =
        std::accumulate(clients.cbegin(), clients.cend(), 0,
                        [](int sum, const auto &c) { return sum + c->sent(); });
    Delivery steady;
    for (const Instance &instance : instances)
        collect(*instance.service, steady);

    QElapsedTimer drainClock;
    double drainedAfterS = -1;
    if (drain) {
        QObject::connect(instances.front().process.get(), &QProcess::finished,
                         [&drainClock, &drainedAfterS] {
                             drainedAfterS = double(drainClock.elapsed()) / 1000.0;
                         });
        ::kill(pid_t(instances.front().pid), SIGTERM);
        drainClock.start();
    }
    const bool finished = runClients(clients, seconds);
    if (drain && drainedAfterS < 0)
        instances.front().process->waitForFinished(30000);
    haproxy.terminate();
    haproxy.waitForFinished(5000);
    for (Instance &instance : instances) {
        instance.process->terminate();
        instance.process->waitForFinished(10000);
    }

    int tokensBack = 0, outOfOrder = 0, failed = 0, sent = 0, reconnects = 0;
    QList<qint64> switchNs;
    for (const auto &client : clients) {
        tokensBack += client->tokens();
        outOfOrder += client->outOfOrder();
        failed += client->failed() ? 1 : 0;
        sent += client->sent();
        reconnects += client->reconnects();
        switchNs += client->switchNs();
    }
    Delivery all;
    for (const Instance &instance : instances)
        collect(*instance.service, all);

    std::printf("%d clients x %d s of real-time audio through HAProxy to %d instances\n",
                clientCount, seconds, instanceCount);
    for (size_t i = 0; i < instances.size(); ++i) {
        const double cpu = 100.0 * (after[i].cpuSeconds - before[i].cpuSeconds) / windowSeconds;
        const int sessions = std::max(1, sessionsAt[i]);
        std::printf("instance %zu: %d sessions; CPU %.1f %% of one core (%.3f %% per session); "
                    "resident %.1f MB idle, peak %.1f MB (%.1f kB per session)\n",
                    i + 1, sessionsAt[i], cpu, cpu / sessions, double(idle[i].residentKb) / 1024.0,
                    double(peakKb[i]) / 1024.0, double(peakKb[i] - idle[i].residentKb) / sessions);
    }
    std::printf("haproxy: CPU %.1f %% of one core, resident %.1f MB (idle %.1f MB)\n",
                100.0 * (haproxyAfter.cpuSeconds - haproxyBefore.cpuSeconds) / windowSeconds,
                double(haproxyAfter.residentKb) / 1024.0, double(haproxyIdle.residentKb) / 1024.0);
    std::printf("frame delay, client to service (steady load): via HAProxy and the relay p50 "
                "%.3f ms, p99 %.3f ms; direct p50 %.3f ms, p99 %.3f ms; added p50 %.3f ms, p99 "
                "%.3f ms\n",
                percentileMs(steady.delaysNs, 0.5), percentileMs(steady.delaysNs, 0.99),
                percentileMs(directNs, 0.5), percentileMs(directNs, 0.99),
                percentileMs(steady.delaysNs, 0.5) - percentileMs(directNs, 0.5),
                percentileMs(steady.delaysNs, 0.99) - percentileMs(directNs, 0.99));
    std::printf("steady load: %d frames sent, %lld reached a service, %d reordered there\n",
                steadyFramesSent, static_cast<long long>(steady.frames.size()), steady.reordered);
    if (drain)
        std::printf("drain: instance 1 (SIGTERM, grace %s s) exited after %.1f s; %d "
                    "reconnects, back streaming after p50 %.0f ms, max %.0f ms\n",
                    qPrintable(parser.value(graceOption)), drainedAfterS, reconnects,
                    percentileMs(switchNs, 0.5), percentileMs(switchNs, 1.0));
    std::printf("whole run: %d frames sent, %lld reached a service (%lld lost, %d twice), %d "
                "reordered there; tokens: %d back, %d out of order; %d sessions failed%s\n",
                sent, static_cast<long long>(all.frames.size()),
                static_cast<long long>(sent - all.frames.size()), all.duplicates, all.reordered,
                tokensBack, outOfOrder, failed, finished ? "" : "; some never finished");
    // Without a drain nothing may be lost; with one, what was in flight to the drained
    // instance as it closed is the price, reported above.
    const bool whole = finished && failed == 0 && outOfOrder == 0 && all.reordered == 0 &&
                       (drain || qsizetype(all.frames.size()) == sent);
    return whole ? 0 : 1;
}
