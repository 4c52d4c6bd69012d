#include "presentation/settings/preference_store.h"
#include "token_builders.h"
#include "workspace_harness.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

using namespace lexavo;

namespace {

// Fills both panes with 120 final segments of three alternating speakers.
void fillPanes(TranscriptionViewModel *vm) {
    for (int i = 0; i < 120; ++i)
        vm->ingestTokens(
            {tok(QStringLiteral(" Sentence number %1 of a long meeting.").arg(i), true, i % 3 + 1),
             tl(QStringLiteral(" Frase número %1 de una reunión larga.").arg(i), true, i % 3 + 1)});
}

// Lets the panes finish scrolling to their newest rows, as they would have during a session.
void settle(QQuickWindow *window) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600) {
        window->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Fills the panes, applies `opening` and lets the view come to rest; then applies `batchFor(n)`
// once per iteration, timing from ingestTokens to the end of the next frame the window draws.
template<typename BatchFor>
void measureBatchToFrame(benchmark::State &state, BatchFor batchFor,
                         const TokenBatch &opening = {}) {
    MemoryPreferenceStore store;
    WorkspaceHarness::prepare(&store, Timing{});
    WorkspaceHarness ws;
    if (!ws.isReady()) {
        state.SkipWithError(qPrintable(ws.errors()));
        return;
    }
    TranscriptionViewModel *vm = ws.viewModel();
    settle(ws.window()); // laid out and drawn once, as a window is before text arrives
    fillPanes(vm);
    vm->ingestTokens(opening);
    settle(ws.window());
    bool drawn = false;
    QObject::connect(
        ws.window(), &QQuickWindow::afterRendering, ws.window(), [&drawn] { drawn = true; },
        Qt::DirectConnection);
    int n = 0;
    for (auto _ : state) {
        drawn = false;
        vm->ingestTokens(batchFor(++n));
        ws.window()->update();
        while (!drawn)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

// The usual batch: the newest segment, in view at the bottom, restates its non-final text.
static void BM_BatchToRenderedFrame(benchmark::State &state) {
    const auto restated = [](int n) -> TokenBatch {
        return {tok(QStringLiteral(" word%1").arg(n), false, 1),
                tl(QStringLiteral(" palabra%1").arg(n), false, 1)};
    };
    measureBatchToFrame(state, restated, restated(0));
}
BENCHMARK(BM_BatchToRenderedFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A speaker change on every batch: a new row at the bottom, the oldest row dropped and the
// list scrolled to the new one.
static void BM_NewSegmentToRenderedFrame(benchmark::State &state) {
    measureBatchToFrame(state, [](int n) -> TokenBatch {
        const qint64 speaker = n % 2 + 4;
        return {tok(QStringLiteral(" Another sentence, %1.").arg(n), true, speaker),
                tl(QStringLiteral(" Otra frase, %1.").arg(n), true, speaker)};
    });
}
BENCHMARK(BM_NewSegmentToRenderedFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    // The offscreen platform holds every update request back for 5 ms to coalesce them (a
    // real display waits for its vertical blank instead); that idle wait is not the views'
    // cost, so the frame is requested at once unless the caller asks otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
