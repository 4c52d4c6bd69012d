// lexavo-relay-load-bench: app-like clients each stream real-time audio through lexavo-server's
// relay engine to a stand-in speech service, all on loopback. Prints the server's CPU and
// resident memory per session, the delay the relay adds to each frame (client send to service
// arrival, against the same path without the relay), and whether any frame or token was lost
// or came out of order.
//
// Usage: lexavo-relay-load-bench [--clients N (200)] [--seconds N (60)] [--server path]
// Each client is its own user; all come from 127.0.0.1, so the per-address share of waiting
// connections is raised to the number of clients.

#include "fake_speech_service.h"
#include "load_support.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

using namespace lexavo::bench;

namespace {

// One app: authenticates, configures, sends the WAV header, then a frame every 100 ms, and
// checks that the tokens (the service echoes each frame's number) come back in order.
class LoadClient : public QObject {
public:
    LoadClient(quint32 id, const QUrl &url, const QString &token, int frames, bool viaRelay)
        : m_id(id)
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
            m_socket.sendBinaryMessage(frame(m_id, quint32(++m_sent)));
        });
        connect(&m_socket, &QWebSocket::connected, this, [this, token] {
            if (m_viaRelay)
                m_socket.sendTextMessage(
                    QStringLiteral(R"({"type":"auth","token":"%1"})").arg(token));
            else
                begin(); // straight to the service: its start request at once
        });
        connect(&m_socket, &QWebSocket::textMessageReceived, this, &LoadClient::onText);
        m_socket.open(url);
    }
    bool done() const { return m_finished || m_failed; }
    bool failed() const { return m_failed; }
    int tokens() const { return m_tokens; }
    int outOfOrder() const { return m_outOfOrder; }
    int sent() const { return m_sent; }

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
            std::fprintf(stderr, "client %u: %s\n", m_id, qPrintable(text));
            m_failed = true;
            return;
        }
        if (message.value(QStringLiteral("finished")).toBool())
            m_finished = true;
        for (const QJsonValue &token : message.value(QStringLiteral("tokens")).toArray()) {
            const int n =
                token.toObject().value(QStringLiteral("text")).toString().trimmed().toInt();
            if (n != m_tokens + 1)
                ++m_outOfOrder;
            m_tokens = n;
        }
    }

    quint32 m_id;
    int m_frames;
    bool m_viaRelay;
    QWebSocket m_socket;
    QTimer m_pace;
    int m_sent = 0;
    int m_tokens = 0;
    int m_outOfOrder = 0;
    bool m_finished = false;
    bool m_failed = false;
};

struct Delivery {
    QList<qint64> delaysNs;
    int lost = 0;
    int reordered = 0;
};

// Client-send to service-arrival delay of every frame, and gaps in each stream's numbering.
Delivery delivery(const FakeSpeechService &service) {
    Delivery out;
    for (const FakeSpeechService::Stream &stream : service.streams()) {
        quint32 expected = 1;
        for (qsizetype i = 0; i < stream.audioHeads.size(); ++i) {
            const QByteArray &head = stream.audioHeads.at(i);
            const quint32 number = qFromLittleEndian<quint32>(head.constData() + 4);
            const qint64 sentNs = qFromLittleEndian<qint64>(head.constData() + 8);
            out.delaysNs.append(stream.audioArrivalNs.at(i) - sentNs);
            if (number != expected)
                ++out.reordered;
            expected = number + 1;
        }
    }
    return out;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    raiseFileLimit();
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption clientsOption(QStringLiteral("clients"), QStringLiteral("Clients."),
                                           QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Seconds each streams."),
                                           QStringLiteral("n"), QStringLiteral("60"));
    const QCommandLineOption serverOption(
        QStringLiteral("server"), QStringLiteral("lexavo-server to run."), QStringLiteral("path"),
        QStringLiteral(LEXAVO_SERVER_PATH));
    parser.addOptions({clientsOption, secondsOption, serverOption});
    parser.process(app);
    const int clientCount = std::max(1, parser.value(clientsOption).toInt());
    const int seconds = std::max(1, parser.value(secondsOption).toInt());
    const int frames = seconds * 10;

    // The same clients straight to the service, without the relay: what loopback, this
    // process's own load and the service cost by themselves.
    QList<qint64> directNs;
    {
        const int directSeconds = std::min(seconds, 10);
        FakeSpeechService direct(echoing());
        std::vector<std::unique_ptr<LoadClient>> straight;
        for (int i = 0; i < clientCount; ++i) {
            straight.push_back(std::make_unique<LoadClient>(quint32(i), direct.url(), QString(),
                                                            directSeconds * 10, false));
            pump(5);
        }
        runClients(straight, directSeconds);
        directNs = delivery(direct).delaysNs;
    }

    FakeSpeechService service(echoing());
    QTemporaryDir dir;
    QFile key(dir.filePath(QStringLiteral("upstream.key")));
    QFile tokens(dir.filePath(QStringLiteral("tokens")));
    if (!key.open(QIODevice::WriteOnly) || !tokens.open(QIODevice::WriteOnly))
        return 1;
    key.write("load-bench-key\n");
    key.close();
    for (int i = 0; i < clientCount; ++i)
        tokens.write(QStringLiteral("user-%1\n").arg(i).toUtf8());
    tokens.close();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(parser.value(serverOption),
                 {QStringLiteral("--engine"), QStringLiteral("relay"),
                  QStringLiteral("--upstream-url"), service.url().toString(),
                  QStringLiteral("--upstream-key-file"), key.fileName(),
                  QStringLiteral("--tokens-file"), tokens.fileName(), QStringLiteral("--limit"),
                  QStringLiteral("max-unauthenticated-per-peer=%1").arg(clientCount)});
    if (!server.waitForReadyRead(10000))
        return 1;
    const QRegularExpressionMatch listening =
        QRegularExpression(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"))
            .match(QString::fromLatin1(server.readLine()));
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(listening.captured(1)));
    const qint64 pid = server.processId();

    const ProcessTimes idle = sample(pid);
    std::vector<std::unique_ptr<LoadClient>> clients;
    for (int i = 0; i < clientCount; ++i) {
        clients.push_back(std::make_unique<LoadClient>(
            quint32(i), url, QStringLiteral("user-%1").arg(i), frames, true));
        pump(5); // a real arrival, not a burst
    }
    // Measured once every client streams, over the middle of the run.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 3000)
        pump(50);
    const ProcessTimes streaming = sample(pid);
    QElapsedTimer window;
    window.start();
    qint64 peakKb = streaming.residentKb;
    while (window.elapsed() < qint64(seconds - 5) * 1000) {
        pump(50);
        peakKb = std::max(peakKb, sample(pid).residentKb);
    }
    const ProcessTimes after = sample(pid);
    const double windowSeconds = double(window.elapsed()) / 1000.0;
    const bool finished = runClients(clients, seconds);
    server.terminate();
    server.waitForFinished(10000);

    int tokensBack = 0, outOfOrder = 0, failed = 0, sent = 0;
    for (const auto &client : clients) {
        tokensBack += client->tokens();
        outOfOrder += client->outOfOrder();
        failed += client->failed() ? 1 : 0;
        sent += client->sent();
    }
    const Delivery relayed = delivery(service);
    const double cpuPercent =
        100.0 * (after.cpuSeconds - streaming.cpuSeconds) / windowSeconds / double(clientCount);
    std::printf("%d clients x %d s of real-time audio through the relay (server pid %lld)\n",
                clientCount, seconds, static_cast<long long>(pid));
    std::printf("server CPU: %.3f %% of one core per session (%.1f %% in all)\n", cpuPercent,
                cpuPercent * clientCount);
    std::printf("server resident memory: %.1f MB idle, %.1f MB streaming (peak %.1f MB): "
                "%.1f kB per session\n",
                double(idle.residentKb) / 1024.0, double(streaming.residentKb) / 1024.0,
                double(peakKb) / 1024.0, double(peakKb - idle.residentKb) / double(clientCount));
    std::printf("frame delay, client to service: via the relay p50 %.3f ms, p99 %.3f ms, max "
                "%.3f ms; direct p50 %.3f ms, p99 %.3f ms; added at p99 %.3f ms\n",
                percentileMs(relayed.delaysNs, 0.5), percentileMs(relayed.delaysNs, 0.99),
                percentileMs(relayed.delaysNs, 1.0), percentileMs(directNs, 0.5),
                percentileMs(directNs, 0.99),
                percentileMs(relayed.delaysNs, 0.99) - percentileMs(directNs, 0.99));
    std::printf("frames: %d sent, %lld reached the service, %d out of order there; tokens: %d "
                "back, %d out of order; %d sessions failed%s\n",
                sent, static_cast<long long>(relayed.delaysNs.size()), relayed.reordered,
                tokensBack, outOfOrder, failed, finished ? "" : "; some never finished");
    const bool whole = finished && failed == 0 && outOfOrder == 0 && relayed.reordered == 0 &&
                       tokensBack == sent && relayed.delaysNs.size() == sent;
    return whole ? 0 : 1;
}
