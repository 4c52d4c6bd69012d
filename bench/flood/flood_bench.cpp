// lexavo-flood-bench: one real session streams audio through lexavo-server while idle, slow and
// oversized connections flood it, all on loopback; prints the server's resident memory and the
// real session's acknowledgement and token latencies.
//
// Usage: lexavo-flood-bench [--idle N] [--slowloris N] [--oversized N] [--peers N]
//                           [--seconds N] [--sustain] [--server path]
// The flood comes from --peers addresses in 127.0.1.0/24 (the whole of 127/8 is loopback), the
// real session from 127.0.0.1. --sustain opens a flood connection again whenever the server
// closes one. The server runs the scripted engine, answering each audio frame with one token.

#include "flood_client.h"
#include "process_status.h"
#include "real_session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <map>
#include <sys/resource.h>

namespace {

const QString token = QStringLiteral("flood-bench-token");

qint64 statusKb(qint64 pid, const char *field) {
    return processStatusKb(QString::number(pid), field);
}

void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int fail(const QString &text) {
    std::fprintf(stderr, "lexavo-flood-bench: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    raiseDescriptorLimit();
    QCommandLineParser parser;
    parser.addHelpOption();
    const auto number = [](const char *name, const char *text, const char *value) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(text),
                                  QStringLiteral("n"), QString::fromLatin1(value));
    };
    const QCommandLineOption idleOption = number("idle", "Idle TCP connections.", "1000");
    const QCommandLineOption slowOption = number("slowloris", "Slowloris connections.", "300");
    const QCommandLineOption bigOption = number("oversized", "Oversized attempts.", "100");
    const QCommandLineOption peersOption = number("peers", "Flood source addresses.", "64");
    const QCommandLineOption secondsOption = number("seconds", "Real session length.", "20");
    const QCommandLineOption sustainOption(QStringLiteral("sustain"),
                                           QStringLiteral("Reopen flood connections."));
    const QCommandLineOption serverOption(
        QStringLiteral("server"), QStringLiteral("lexavo-server to run."), QStringLiteral("path"),
        QStringLiteral(LEXAVO_SERVER_PATH));
    parser.addOptions({idleOption, slowOption, bigOption, peersOption, secondsOption, sustainOption,
                       serverOption});
    parser.process(app);

    QTemporaryDir dir;
    QFile script(dir.filePath(QStringLiteral("echo.jsonl")));
    if (!script.open(QIODevice::WriteOnly) || script.write("{\"action\":\"echo\"}\n") <= 0)
        return fail(QStringLiteral("cannot write the script"));
    script.close();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(parser.value(serverOption),
                 {QStringLiteral("--engine"), QStringLiteral("scripted"),
                  QStringLiteral("--script"), script.fileName(), QStringLiteral("--token"), token});
    if (!server.waitForReadyRead(10000))
        return fail(QStringLiteral("the server did not start"));
    const QRegularExpressionMatch listening =
        QRegularExpression(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"))
            .match(QString::fromLatin1(server.readLine()));
    if (!listening.hasMatch())
        return fail(QStringLiteral("the server did not say where it listens"));
    const auto port = quint16(listening.captured(1).toUInt());
    const qint64 pid = server.processId();

    FloodSettings settings;
    settings.port = port;
    settings.sustain = parser.isSet(sustainOption);
    const int peers = std::max(1, parser.value(peersOption).toInt());
    std::vector<std::unique_ptr<FloodClient>> flood;
    const auto add = [&](FloodClient::Kind kind, int count) {
        for (int i = 0; i < count; ++i) {
            const int peer = int(flood.size()) % peers;
            flood.push_back(std::make_unique<FloodClient>(
                kind, QHostAddress(QStringLiteral("127.0.1.%1").arg(1 + peer % 250)), settings));
        }
    };

    const qint64 baselineKb = statusKb(pid, "VmRSS:");
    QElapsedTimer clock;
    clock.start();
    add(FloodClient::Kind::Idle, parser.value(idleOption).toInt());
    add(FloodClient::Kind::Slowloris, parser.value(slowOption).toInt());
    add(FloodClient::Kind::OversizedFrame, parser.value(bigOption).toInt() / 2);
    add(FloodClient::Kind::OversizedBody,
        parser.value(bigOption).toInt() - parser.value(bigOption).toInt() / 2);
    // Opened in small batches, as a real flood arrives; the real session starts amid it.
    std::size_t opened = 0;
    QTimer opener;
    QObject::connect(&opener, &QTimer::timeout, [&] {
        for (int i = 0; i < 50 && opened < flood.size(); ++i)
            flood[opened++]->open();
        if (opened == flood.size())
            opener.stop();
    });
    opener.start(10);

    qint64 peakKb = baselineKb;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { peakKb = std::max(peakKb, statusKb(pid, "VmRSS:")); });
    sampler.start(50);

    // On a thread of its own, so that the flood's sockets never delay it on this side.
    QThread sessionThread;
    RealSession session(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(port)), token,
                        parser.value(secondsOption).toInt());
    session.moveToThread(&sessionThread);
    sessionThread.start();
    QTimer::singleShot(500, &session, &RealSession::start);
    QObject::connect(&session, &RealSession::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QCoreApplication::exec();
    sessionThread.quit();
    sessionThread.wait();
    sampler.stop();
    peakKb = std::max({peakKb, statusKb(pid, "VmRSS:"), statusKb(pid, "VmHWM:")});
    const qint64 endKb = statusKb(pid, "VmRSS:");

    std::map<QString, int> outcomes;
    int stillOpen = 0;
    quint64 reopened = 0;
    for (const auto &client : flood) {
        for (const auto &[outcome, count] : client->outcomes())
            outcomes[outcome] += count;
        stillOpen += client->isOpen() ? 1 : 0;
        reopened += client->reopened();
    }
    server.terminate();
    server.waitForFinished(5000);

    std::printf("flood: %s idle, %s slowloris, %s oversized from %d addresses%s, over %.1f s\n",
                qPrintable(parser.value(idleOption)), qPrintable(parser.value(slowOption)),
                qPrintable(parser.value(bigOption)), peers, settings.sustain ? " (sustained)" : "",
                double(clock.elapsed()) / 1000.0);
    std::printf("server resident memory: %.1f MB before, peak %.1f MB, %.1f MB at the end\n",
                double(baselineKb) / 1024.0, double(peakKb) / 1024.0, double(endKb) / 1024.0);
    std::printf("flood connections ended:");
    for (const auto &[outcome, count] : outcomes)
        std::printf(" %s %d;", qPrintable(outcome), count);
    std::printf(" still open %d; reopened %llu\n", stillOpen,
                static_cast<unsigned long long>(reopened));
    std::printf("%s\n", qPrintable(session.summary()));
    return session.succeeded() ? 0 : 1;
}
