#include "frame_wait.h"
#include "history_fill.h"
#include "presentation/history/history_browser.h"
#include "presentation/settings/preference_store.h"
#include "workspace_harness.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lexavo;
using namespace lexavo::bench;

namespace {

// A two-hour session (1,800 lines a pane) opened from the history pane's list: from the click's
// call to the end of the first frame that shows its rows.
void BM_OpenTwoHourSessionToFrame(benchmark::State &state) {
    QTemporaryDir dir;
    const auto history = openStore(dir.filePath(QStringLiteral("history.sqlite")));
    Speech speech;
    writeSession(*history, speech, 0, 1800);
    waitUntilWritten(*history);
    MemoryPreferenceStore store;
    WorkspaceHarness::prepare(&store, Timing{},
                              [&history](SessionServices &s) { s.history = history.get(); });
    WorkspaceHarness ws;
    if (!ws.isReady() || !ws.click(QStringLiteral("historyRow"))) {
        state.SkipWithError(qPrintable(ws.errors()));
        return;
    }
    HistoryBrowser *browser = ws.viewModel()->history();
    waitFor([&ws] { return ws.item(QStringLiteral("historySessionRow")) != nullptr; });
    waitForFrame(ws.window());
    const qint64 id = browser->sessions()->sessions().first().info.id;
    const auto rowsShown = [&ws] {
        QQuickItem *column = ws.item(QStringLiteral("historyTranscription"));
        auto *list = column ? column->property("list").value<QQuickItem *>() : nullptr;
        return list && list->property("count").toInt() > 0;
    };
    for (auto _ : state) {
        browser->open(id);
        waitFor(rowsShown);
        waitForFrame(ws.window());
        state.PauseTiming(); // back to the list, drawn, before the next opening
        browser->close();
        waitFor([&ws] { return ws.item(QStringLiteral("historySessionRow")) != nullptr; });
        waitForFrame(ws.window());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTwoHourSessionToFrame)->Unit(benchmark::kMillisecond);

} // namespace
