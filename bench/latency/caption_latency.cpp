// From the end of a spoken sentence to its final words drawn in the transcription pane, with
// the app "On this computer": the real composition and window, its own lexavo-server, speech
// played into a PulseAudio virtual microphone. Prints each sentence and the median.
//   caption-latency <lexavo-server> <sentences.txt> [count]
// Needs the PulseAudio server of bench/latency/measure-latency.sh (a virtual microphone fed by
// the sink `micfeed`) and espeak-ng, sox and paplay.
#include "app_window.h"
#include "backend/identity/auth_service.h"
#include "views/plex_fonts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace lexavo;
using namespace lexavo::testing;

namespace {

bool run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// The sentence as a file that ends where the speech ends, so that the moment the player has
// played it all is the end of speech.
QString speak(const QTemporaryDir &dir, int n, const QString &sentence) {
    const QString spoken = dir.filePath(QStringLiteral("spoken-%1.wav").arg(n));
    const QString trimmed = dir.filePath(QStringLiteral("sentence-%1.wav").arg(n));
    if (!run(QStringLiteral("espeak-ng"),
             {QStringLiteral("-v"), QStringLiteral("en-us"), QStringLiteral("-s"),
              QStringLiteral("140"), QStringLiteral("-w"), spoken, sentence}) ||
        !run(QStringLiteral("sox"),
             {spoken, trimmed, QStringLiteral("reverse"), QStringLiteral("silence"),
              QStringLiteral("1"), QStringLiteral("0.01"), QStringLiteral("0.5%"),
              QStringLiteral("reverse")}))
        return {};
    return trimmed;
}

struct PaneText {
    QString finals;
    bool pending = false;
};

PaneText paneText(const TranscriptionViewModel &vm) {
    PaneText text;
    for (const TranscriptSegment &segment : vm.transcriptionSegments()) {
        text.finals += segment.finalText;
        text.pending = text.pending || !segment.tempText.isEmpty();
    }
    return text;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: caption-latency <lexavo-server> <sentences.txt> [count]\n");
        return 2;
    }
    const int count = args.size() > 3 ? args.at(3).toInt() : 10;
    QFile list(args.at(2));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    QStringList sentences =
        QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    sentences = sentences.mid(0, count);

    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    registerPlexFonts();
    AppWindow window(args.at(1));
    if (!window.window || !window.startSessionOnThisComputer()) {
        std::fprintf(stderr, "the app did not start a session: %s\n",
                     qPrintable(window.errors.join(u'\n')));
        return 1;
    }
    TranscriptionViewModel *vm = window.viewModel();
    QTest::qWait(3000); // the backend acknowledges the session

    QList<double> latencies;
    for (int n = 0; n < sentences.size(); ++n) {
        const QString file = speak(home, n, sentences.at(n));
        if (file.isEmpty())
            return 1;
        vm->clearTranscript();
        QTest::qWait(500);
        QProcess player;
        player.start(QStringLiteral("paplay"), {QStringLiteral("--device=micfeed"), file});
        if (!player.waitForStarted())
            return 1;
        if (!QTest::qWaitFor([&] { return player.state() == QProcess::NotRunning; }, 30000))
            return 1;
        QElapsedTimer sinceEnd;
        sinceEnd.start();
        const QString finalsAtEnd = paneText(*vm).finals;
        // Done when a batch after the end of speech has made words final and left none
        // pending, and the window has drawn it.
        bool heard = false;
        qint64 drawn = -1;
        const auto onFrame =
            QObject::connect(window.window.get(), &QQuickWindow::frameSwapped, [&] {
                if (heard && drawn < 0)
                    drawn = sinceEnd.elapsed();
            });
        const bool done = QTest::qWaitFor(
            [&] {
                const PaneText text = paneText(*vm);
                if (!heard && !text.pending && text.finals != finalsAtEnd) {
                    heard = true;
                    window.window->update();
                }
                return drawn >= 0;
            },
            10000);
        QObject::disconnect(onFrame);
        const QString said = paneText(*vm).finals.trimmed();
        if (!done) {
            std::printf("sentence %d: no final words within 10 s (%s)\n", n + 1, qPrintable(said));
            continue;
        }
        latencies.append(double(drawn));
        std::printf("sentence %d: %lld ms  \"%s\"\n", n + 1, static_cast<long long>(drawn),
                    qPrintable(said));
        std::fflush(stdout);
        QTest::qWait(1000);
    }
    if (latencies.isEmpty())
        return 1;
    std::sort(latencies.begin(), latencies.end());
    const qsizetype mid = latencies.size() / 2;
    const double median =
        latencies.size() % 2 ? latencies.at(mid) : (latencies.at(mid - 1) + latencies.at(mid)) / 2;
    std::printf("median over %lld sentences: %.0f ms (min %.0f, max %.0f)\n",
                static_cast<long long>(latencies.size()), median, latencies.first(),
                latencies.last());
    return 0;
}
