#include "frame_wait.h"
#include "presentation/settings/preference_store.h"
#include "token_builders.h"
#include "workspace_harness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace lexavo;
using namespace std::chrono_literals;

namespace {

// One speaker lecturing with only short pauses: a batch every half second of speech with two
// new final words and three restated pending ones, in both panes (about 1,700 characters a
// minute, as measured in a real session). Both panes hold one ever-growing segment.
constexpr int batchesPerMinute = 120;
const QStringList lecture =
    QStringLiteral(
        "today we look at how the heart moves blood through the body and why the rhythm "
        "matters so much for everything else. first the atrium fills while the valve stays shut. "
        "then the ventricle contracts and pushes the blood out into the arteries!")
        .split(u' ');

QString word(int n) {
    return u' ' + lecture[n % lecture.size()];
}

TokenBatch batch(int n) {
    TokenBatch tokens;
    for (int i = 0; i < 2; ++i)
        tokens << tok(word(2 * n + i), true, 1) << tl(word(2 * n + i + 7), true, 1);
    for (int i = 2; i < 5; ++i)
        tokens << tok(word(2 * n + i), false, 1) << tl(word(2 * n + i + 7), false, 1);
    return tokens;
}

double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

// Memory and the batch→frame time (median and worst of the last 200 batches) after 10, 30 and
// 60 minutes of simulated speech.
static void BM_LongSession(benchmark::State &state) {
    MemoryPreferenceStore store;
    WorkspaceHarness::prepare(&store, Timing{});
    WorkspaceHarness ws;
    if (!ws.isReady()) {
        state.SkipWithError(qPrintable(ws.errors()));
        return;
    }
    TranscriptionViewModel *vm = ws.viewModel();
    QQuickWindow *window = ws.window();
    bench::waitForFrame(window);
    bool drawn = false;
    QObject::connect(
        window, &QQuickWindow::afterRendering, window, [&drawn] { drawn = true; },
        Qt::DirectConnection);

    for (auto _ : state) {
        QList<double> recent;
        int n = 0;
        for (int minutes : {10, 30, 60}) {
            for (; n < minutes * batchesPerMinute; ++n) {
                WorkspaceHarness::clock().advance(500ms);
                QElapsedTimer timer;
                timer.start();
                drawn = false;
                vm->ingestTokens(batch(n));
                window->update();
                bench::waitFor([&drawn] { return drawn; });
                recent << timer.nsecsElapsed() / 1e6;
                if (recent.size() > 200)
                    recent.removeFirst();
            }
            const std::string at = std::to_string(minutes) + "min";
            state.counters["rss_MB_" + at] = residentMegabytes();
            state.counters["frame_ms_median_" + at] = median(recent);
            const double worst = *std::max_element(recent.cbegin(), recent.cend());
            state.counters["frame_ms_max_" + at] = worst;
            // A run before a fix may take very long; show each point as it is reached.
            std::fprintf(stderr, "%d min: %.0f MB, batch to frame median %.2f ms, max %.2f ms\n",
                         minutes, residentMegabytes(), median(recent), worst);
        }
        state.counters["segment_chars"] =
            double(vm->transcriptionSegments().back().finalText.size());
    }
}
BENCHMARK(BM_LongSession)->Unit(benchmark::kSecond)->Iterations(1);
