#include "session/preference_store.h"
#include "token_builders.h"
#include "workspace_harness.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(LexavoPlugin)

using namespace lexavo;

// One batch reaching panes that already show 120 segments: from ingestTokens to the next
// frame the window finishes drawing.
static void BM_BatchToRenderedFrame(benchmark::State &state) {
    MemoryPreferenceStore store;
    WorkspaceHarness::prepare(&store, Timing{});
    WorkspaceHarness ws;
    if (!ws.isReady()) {
        state.SkipWithError(qPrintable(ws.errors()));
        return;
    }
    TranscriptionViewModel *vm = ws.viewModel();
    for (int i = 0; i < 120; ++i)
        vm->ingestTokens(
            {tok(QStringLiteral(" Sentence number %1 of a long meeting.").arg(i), true, i % 3 + 1),
             tl(QStringLiteral(" Frase número %1 de una reunión larga.").arg(i), true, i % 3 + 1)});
    bool drawn = false;
    QObject::connect(
        ws.window(), &QQuickWindow::afterRendering, ws.window(), [&drawn] { drawn = true; },
        Qt::DirectConnection);
    int word = 0;
    for (auto _ : state) {
        drawn = false;
        vm->ingestTokens({tok(QStringLiteral(" word%1").arg(++word), false, 1),
                          tl(QStringLiteral(" palabra%1").arg(word), false, 1)});
        ws.window()->update();
        while (!drawn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
BENCHMARK(BM_BatchToRenderedFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30) // a fixed count keeps every repetition past the first new-segment batch
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
