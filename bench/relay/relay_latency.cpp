// What the app's own relay adds to a token batch: from the moment the stand-in speech service
// has written a batch to the moment the app has it, once straight from a backend on loopback
// and once through lexavo-server's relay engine; then, through the relay in the real app
// window ("On this computer" with the user's key), to the frame that shows it drawn.
//   relay-latency <lexavo-server> [batches]
// Prints median and p99 of each path, in milliseconds.
#include "app_window.h"
#include "fake_speech_service.h"
#include "presentation/speech/speech_service_settings.h"
#include "transport/websocket_service.h"
#include "views/plex_fonts.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace lexavo;
using namespace lexavo::testing;

namespace {

const QByteArray key = "bench-speech-key-77";
const QString appToken = QStringLiteral("bench-app-token");

QByteArray batch(int n) {
    return QStringLiteral(R"({"tokens":[{"text":" w%1","is_final":true,"speaker":"1",)"
                          R"("language":"en"},{"text":" t%1","is_final":true,"speaker":"1",)"
                          R"("language":"de","translation_status":"translation"}]})")
        .arg(n)
        .toUtf8();
}

void report(const char *path, QList<double> ms) {
    if (ms.isEmpty()) {
        std::printf("%-44s no batch arrived\n", path);
        return;
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms.at(ms.size() / 2);
    const double p99 = ms.at(std::min<qsizetype>(ms.size() - 1, (ms.size() * 99) / 100));
    std::printf("%-44s median %.2f ms  p99 %.2f ms  (%lld batches)\n", path, median, p99,
                static_cast<long long>(ms.size()));
    std::fflush(stdout);
}

// Turns the event loop until `done`, waking as soon as anything arrives (QTest::qWaitFor
// looks only every 10 ms, coarser than what is measured here).
bool waitUntil(const std::function<bool()> &done, int ms) {
    const QDeadlineTimer deadline(ms);
    QTimer wake; // the loop looks at the deadline at least this often
    wake.start(50);
    QEventLoop loop;
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Sends `count` batches to stream `stream` of `service`, one at a time, each timed from the
// service's write to `arrived` turning true.
QList<double> timeBatches(FakeSpeechService &service, int stream, int count,
                          const std::function<bool(int n)> &arrived) {
    QList<double> ms;
    for (int n = 1; n <= count; ++n) {
        service.send(stream, batch(n));
        QElapsedTimer since;
        since.start();
        if (!waitUntil([&] { return arrived(n); }, 5000))
            break;
        ms.append(double(since.nsecsElapsed()) / 1e6);
        QTest::qWait(20); // batches come a few times a second, never back to back
    }
    return ms;
}

// A session of the app's socket client, counting the batches it has received.
struct Client {
    explicit Client(const QUrl &backend)
        : socket(backend, Timing()) {
        QObject::connect(&socket, &TranscriptionStream::tokensReceived, &socket,
                         [this](const TokenBatch &) { ++batches; });
        socket.start(WebSocketConfig{}, AudioSource::Mic,
                     [](const TextCallback &done) { done(TextResult::success(appToken)); });
    }
    WebSocketService socket;
    int batches = 0;
};

QList<double> straight(int count) {
    FakeSpeechService backend;
    Client client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(backend.url().port())));
    if (!QTest::qWaitFor([&] { return backend.streamCount() == 1; }, 5000))
        return {};
    backend.send(0, R"({"status":"authenticated"})");
    QTest::qWait(200);
    return timeBatches(backend, 0, count, [&](int n) { return client.batches >= n; });
}

QList<double> relayed(const QString &server, int count) {
    FakeSpeechService standIn;
    QTemporaryDir dir;
    QFile keyFile(dir.filePath(QStringLiteral("key")));
    if (!keyFile.open(QIODevice::WriteOnly) || keyFile.write(key) < 0)
        return {};
    keyFile.close();
    QProcess relay;
    relay.start(server, {QStringLiteral("--engine"), QStringLiteral("relay"),
                         QStringLiteral("--upstream-url"), standIn.url().toString(),
                         QStringLiteral("--upstream-key-file"), keyFile.fileName(),
                         QStringLiteral("--token"), appToken});
    if (!relay.waitForReadyRead(10000))
        return {};
    const quint16 port = quint16(QRegularExpression(QStringLiteral(":(\\d+)"))
                                     .match(QString::fromLatin1(relay.readLine()))
                                     .captured(1)
                                     .toUInt());
    Client client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
    if (!QTest::qWaitFor([&] { return !standIn.stream(0).startText.isEmpty(); }, 5000))
        return {};
    QTest::qWait(200);
    QList<double> ms = timeBatches(standIn, 0, count, [&](int n) { return client.batches >= n; });
    relay.terminate();
    relay.waitForFinished(5000);
    return ms;
}

QList<double> toTheFrame(const QString &server, int count) {
    FakeSpeechService::Behaviour behaviour;
    behaviour.acceptedKey = key;
    FakeSpeechService standIn(behaviour);
    qputenv("LEXAVO_SPEECH_SERVICE_URL", standIn.url().toString().toUtf8());
    AppWindow app(server);
    if (!app.window || !app.click(QStringLiteral("onThisComputerButton")) ||
        !QTest::qWaitFor([&] { return app.viewModel() != nullptr; }, 30000))
        return {};
    TranscriptionViewModel *vm = app.viewModel();
    SpeechServiceSettings *speech = vm->speechService();
    speech->setKeyDraft(QString::fromLatin1(key));
    speech->checkKey();
    if (!QTest::qWaitFor([&] { return speech->servesService(); }, 30000))
        return {};
    vm->startRecording();
    if (!QTest::qWaitFor([&] { return !standIn.stream(1).startText.isEmpty(); }, 10000))
        return {};
    QTest::qWait(500);
    int drawnBatches = 0;
    int shownBatches = 0;
    QObject::connect(app.window.get(), &QQuickWindow::frameSwapped, app.window.get(),
                     [&] { drawnBatches = shownBatches; });
    const auto shown = [&] {
        qsizetype words = 0;
        for (const TranscriptSegment &segment : vm->transcriptionSegments())
            words += segment.finalText.count(QLatin1Char('w'));
        return int(words);
    };
    QList<double> ms = timeBatches(standIn, 1, count, [&](int n) {
        if (shownBatches < n && shown() >= n) {
            shownBatches = n;
            app.window->update();
        }
        return drawnBatches >= n;
    });
    vm->stopRecording();
    return ms;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: relay-latency <lexavo-server> [batches]\n");
        return 2;
    }
    const int count = args.size() > 2 ? args.at(2).toInt() : 100;
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/lexavo-bench-bus");
    registerPlexFonts();

    report("straight from a backend to the app's socket", straight(count));
    report("through the relay to the app's socket", relayed(args.at(1), count));
    report("through the app's own relay to the frame drawn", toTheFrame(args.at(1), count));
    return 0;
}
