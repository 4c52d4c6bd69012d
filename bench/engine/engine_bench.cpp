// lexavo-engine-bench: the on-device engine of lexavo-server measured end to end, through the
// real server process and its socket. Word error rate, real-time factor, latency, translation
// time and memory; figures go to standard output.

#include "apertium_translator.h"
#include "engine_client.h"
#include "engine_measures.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <cstdio>

using namespace lexavo::bench;
using lexavo::server::ApertiumTranslator;
using lexavo::server::TranslationOutcome;

namespace {

QTextStream out(stdout);

QJsonObject englishSession() {
    return {{QStringLiteral("type"), QStringLiteral("config")},
            {QStringLiteral("model"), QStringLiteral("stt-rt-v3")},
            {QStringLiteral("audio_format"), QStringLiteral("pcm_s16le")},
            {QStringLiteral("sample_rate"), 16000},
            {QStringLiteral("num_channels"), 1},
            {QStringLiteral("language"), QStringLiteral("en")},
            {QStringLiteral("language_hints"), QJsonArray{QStringLiteral("en")}},
            {QStringLiteral("enable_streaming_translation"), false},
            {QStringLiteral("translation"), QJsonObject{{"type", "one_way"}}}};
}

void require(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "lexavo-engine-bench: %s\n", what);
        std::exit(1);
    }
}

std::unique_ptr<EngineClient> openSession(const ServerProcess &server,
                                          double *ackSeconds = nullptr) {
    auto client = std::make_unique<EngineClient>(server.socketUrl());
    const qint64 opened = client->now();
    require(client->begin(ServerProcess::token), "no acknowledgement");
    if (ackSeconds)
        *ackSeconds = double(client->now() - opened) / 1000.0;
    client->configure(englishSession());
    return client;
}

void awaitFinished(const EngineClient &client) {
    require(QTest::qWaitFor([&client] { return client.finished(); }, 300000), "no end");
}

QString percent(const ErrorCount &count) {
    return QStringLiteral("%1 % (%2 errors in %3 words)")
        .arg(100.0 * count.rate(), 0, 'f', 1)
        .arg(count.errors)
        .arg(count.words);
}

QString spread(const Spread &s, const QString &unit, int decimals = 0) {
    return QStringLiteral("median %1 %4, p90 %2 %4, max %3 %4 (n=%5)")
        .arg(s.median, 0, 'f', decimals)
        .arg(s.p90, 0, 'f', decimals)
        .arg(s.max, 0, 'f', decimals)
        .arg(unit)
        .arg(s.count);
}

// Each recording in a session of its own, sent as fast as the socket takes it.
ErrorCount errorsPerSession(const ServerProcess &server, const QList<Recording> &recordings,
                            QList<double> *ackSeconds) {
    ErrorCount total;
    for (const Recording &recording : recordings) {
        double ack = 0;
        std::unique_ptr<EngineClient> client = openSession(server, &ack);
        ackSeconds->append(ack);
        client->stream(recording.pcm + silence(500), 0);
        client->endOfAudio();
        awaitFinished(*client);
        total += wordErrors(recording.reference, client->finalText());
    }
    return total;
}

struct RealTimeRun {
    ErrorCount errors;
    QList<double> endToFinalMs;
    QList<double> onsetToPartialMs;
    double cpuPerAudioSecond = 0;
};

// One session hearing the recordings one after another in real time, as from a microphone that
// delivers 100 ms buffers; each recording is followed by `gapMs` of silence.
RealTimeRun streamInRealTime(ServerProcess &server, const QList<Recording> &recordings, int gapMs) {
    QByteArray audio;
    QList<SpeechSpan> spans;
    QString reference;
    for (const Recording &recording : recordings) {
        const SpeechSpan span = speechSpan(recording.pcm);
        const qint64 offsetMs = audio.size() / 32;
        spans.append({offsetMs + span.onsetMs, offsetMs + span.endMs});
        audio += recording.pcm + silence(gapMs);
        reference += recording.reference + QLatin1Char(' ');
    }
    std::unique_ptr<EngineClient> client = openSession(server);
    const double cpuBefore = server.cpuSeconds();
    const qint64 start = client->now();
    constexpr qsizetype chunk = 3200;
    for (qsizetype at = 0; at < audio.size(); at += chunk) {
        const qint64 captured = start + (at + chunk) / 32;
        while (client->now() < captured)
            QTest::qWait(int(std::min<qint64>(5, captured - client->now())));
        client->socket().sendBinaryMessage(audio.mid(at, chunk));
    }
    client->endOfAudio();
    awaitFinished(*client);

    RealTimeRun run;
    run.cpuPerAudioSecond = (server.cpuSeconds() - cpuBefore) / (double(audio.size()) / 32000.0);
    run.errors = wordErrors(reference, client->finalText());
    const auto firstArrival = [&client](qint64 after, bool final) -> std::optional<qint64> {
        for (const EngineClient::Frame &frame : client->batches()) {
            if (frame.atMs < after)
                continue;
            for (const QJsonValue &t : frame.message.value(QStringLiteral("tokens")).toArray()) {
                const QJsonObject token = t.toObject();
                if (token.value(QStringLiteral("is_final")).toBool() == final &&
                    !token.value(QStringLiteral("text")).toString().isEmpty())
                    return frame.atMs;
            }
        }
        return std::nullopt;
    };
    for (const SpeechSpan &span : spans) {
        if (const auto final = firstArrival(start + span.endMs, true))
            run.endToFinalMs.append(double(*final - start - span.endMs));
        if (const auto partial = firstArrival(start + span.onsetMs, false))
            run.onsetToPartialMs.append(double(*partial - start - span.onsetMs));
    }
    return run;
}

// Sessions fed as fast as they take audio, all at once: wall time per audio second, each.
QList<double> throughput(const ServerProcess &server, const QByteArray &audio, int streams) {
    std::vector<std::unique_ptr<EngineClient>> clients;
    for (int i = 0; i < streams; ++i)
        clients.push_back(openSession(server));
    QList<qint64> starts;
    for (auto &client : clients)
        starts.append(client->now());
    for (qsizetype at = 0; at < audio.size(); at += 3200) {
        for (auto &client : clients)
            client->socket().sendBinaryMessage(audio.mid(at, 3200));
    }
    for (auto &client : clients)
        client->endOfAudio();
    QList<double> factors;
    for (qsizetype i = 0; i < qsizetype(clients.size()); ++i) {
        awaitFinished(*clients[size_t(i)]);
        factors.append(double(clients[size_t(i)]->frames().last().atMs - starts[i]) / 1000.0 /
                       (double(audio.size()) / 32000.0));
    }
    return factors;
}

// Sessions opened one at a time on a server that has been idle for a while, each closed once
// acknowledged, with a pause between them like a person stopping and starting again: from the
// auth message to the acknowledgement.
QList<double> acknowledgementTimes(const QString &serverProgram, int sessions, int pauseMs) {
    ServerProcess server;
    require(server.start(serverProgram), "lexavo-server did not start");
    QTest::qWait(pauseMs);
    QList<double> times;
    for (int i = 0; i < sessions; ++i) {
        EngineClient client(server.socketUrl());
        require(
            QTest::qWaitFor(
                [&client] { return client.socket().state() == QAbstractSocket::ConnectedState; },
                5000),
            "no connection");
        const qint64 sent = client.now();
        client.socket().sendTextMessage(
            QStringLiteral(R"({"type":"auth","token":"%1"})").arg(ServerProcess::token));
        require(QTest::qWaitFor([&client] { return client.acknowledged(); }, 30000),
                "no acknowledgement");
        times.append(double(client.now() - sent));
        client.socket().close();
        QTest::qWait(pauseMs);
    }
    return times;
}

Spread translationTimes(const QList<Recording> &sentences) {
    const ApertiumTranslator translator;
    const TranslationOutcome first = translator.translate(
        sentences.first().reference, QStringLiteral("en"), QStringLiteral("es"));
    require(first.ok(), "English into Spanish does not translate");
    QList<double> times;
    QElapsedTimer clock;
    for (int round = 0; round < 10; ++round) {
        for (const Recording &sentence : sentences) {
            clock.start();
            translator.translate(sentence.reference, QStringLiteral("en"), QStringLiteral("es"));
            times.append(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    return spreadOf(times);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // [server program] [--acknowledgement[=<pause between sessions, ms>]: measure only that]
    QStringList arguments = app.arguments().mid(1);
    int pauseMs = 3000;
    bool acknowledgementOnly = false;
    for (qsizetype i = arguments.size() - 1; i >= 0; --i) {
        if (arguments[i].startsWith(QStringLiteral("--acknowledgement"))) {
            acknowledgementOnly = true;
            pauseMs = arguments[i].section(QLatin1Char('='), 1).toInt();
            pauseMs = pauseMs > 0 ? pauseMs : 3000;
            arguments.removeAt(i);
        }
    }
    const QString serverProgram =
        arguments.isEmpty() ? QStringLiteral(LEXAVO_SERVER_PATH) : arguments.first();
    if (acknowledgementOnly) {
        out << "auth -> acknowledgement, a session every " << pauseMs << " ms: "
            << spread(spreadOf(acknowledgementTimes(serverProgram, 10, pauseMs)),
                      QStringLiteral("ms"))
            << '\n';
        return 0;
    }
    ServerProcess server;
    require(server.start(serverProgram), "lexavo-server did not start");
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    loadavg.open(QIODevice::ReadOnly);
    out << "lexavo-engine-bench: " << QThread::idealThreadCount() << " cores, load average "
        << loadavg.readAll().split(' ').first() << " at start\n";

    const QList<Recording> librivox = testdataRecordings(QStringLiteral("librivox"));
    const QList<Recording> real = realRecordings();
    const QList<Recording> sentences = spokenSentences(spokenVoices().first());
    require(real.size() >= 11, "pocketsphinx-testdata is not installed");
    require(!sentences.isEmpty(), "missing spoken sentences");

    out << "\nWord error rate\n";
    QList<double> ackSeconds;
    out << "  11 real recordings (librivox, cards, goforward), a session each: "
        << percent(errorsPerSession(server, real, &ackSeconds)) << '\n';
    out.flush();
    const RealTimeRun read = streamInRealTime(server, librivox, 1500);
    out << "  librivox, one session in real time:             " << percent(read.errors) << '\n';
    out.flush();
    const RealTimeRun spoken = streamInRealTime(server, sentences, 1500);
    out << "  20 espeak-ng sentences (" << spokenVoices().first()
        << "), one session in real time: " << percent(spoken.errors) << '\n';

    out << "\nLatency (from the moment in the audio, buffers of 100 ms)\n";
    out << "  end of speech -> final batch:        "
        << spread(spreadOf(read.endToFinalMs + spoken.endToFinalMs), QStringLiteral("ms")) << '\n';
    out << "    librivox only:                     "
        << spread(spreadOf(read.endToFinalMs), QStringLiteral("ms")) << '\n';
    out << "  speech onset -> first non-final:     "
        << spread(spreadOf(read.onsetToPartialMs + spoken.onsetToPartialMs), QStringLiteral("ms"))
        << '\n';
    out << "  connection -> acknowledgement, sessions back to back:   "
        << spread(spreadOf(ackSeconds), QStringLiteral("s"), 2) << '\n';
    out.flush();
    out << "  auth -> acknowledgement, idle server, a session every 3 s: "
        << spread(spreadOf(acknowledgementTimes(serverProgram, 10, 3000)), QStringLiteral("ms"))
        << '\n';

    out << "\nReal-time factor\n";
    out << "  one stream in real time, server CPU time per audio second: "
        << QString::number((read.cpuPerAudioSecond + spoken.cpuPerAudioSecond) / 2, 'f', 3)
        << " (librivox " << QString::number(read.cpuPerAudioSecond, 'f', 3) << ", espeak-ng "
        << QString::number(spoken.cpuPerAudioSecond, 'f', 3) << ")\n";
    out.flush();
    QByteArray allRead;
    for (const Recording &recording : librivox)
        allRead += recording.pcm + silence(700);
    const QList<double> one = throughput(server, allRead, 1);
    const QList<double> two = throughput(server, allRead, 2);
    out << "  one stream sent at once, wall time per audio second:  "
        << QString::number(one.first(), 'f', 3) << '\n';
    out << "  two streams at once, wall time per audio second each: "
        << QString::number(two.first(), 'f', 3) << ", " << QString::number(two.last(), 'f', 3)
        << '\n';

    out << "\nTranslation through the running Apertium pipeline (English into Spanish)\n";
    out << "  per sentence: " << spread(translationTimes(sentences), QStringLiteral("ms")) << '\n';

    out << "\nResident memory of a fresh lexavo-server\n";
    ServerProcess fresh;
    require(fresh.start(serverProgram), "a second lexavo-server did not start");
    const qint64 idleKb = fresh.residentKb();
    out << "  idle: " << idleKb / 1024 << " MB\n";
    std::vector<std::unique_ptr<EngineClient>> open;
    for (int i = 1; i <= 3; ++i) {
        open.push_back(openSession(fresh));
        open.back()->stream(librivox.first().pcm, 0); // a decoder that has decoded
        QTest::qWait(1500);
        out << "  " << i << " session(s) open: " << fresh.residentKb() / 1024 << " MB, "
            << (fresh.residentKb() - idleKb) / i / 1024 << " MB per session\n";
    }
    open.clear();
    QTest::qWait(2000);
    out << "  after they closed: " << fresh.residentKb() / 1024 << " MB\n";
    return 0;
}
