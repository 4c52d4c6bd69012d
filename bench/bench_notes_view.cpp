#include "frame_wait.h"
#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "workspace_harness.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace lexavo;
using namespace lexavo::bench;

namespace {

enum class Notes { Empty, OneRun, Paragraphs };

// Notes of `size` characters: one unbroken run, or ordinary paragraphs of a few lines each.
QString notesOf(Notes kind, qsizetype size) {
    if (kind == Notes::Empty)
        return {};
    if (kind == Notes::OneRun)
        return QString(size, QLatin1Char('x'));
    const QString paragraph =
        QStringLiteral("Patient reports mild pain after the procedure; follow up next week. ")
            .repeated(8) +
        QLatin1Char('\n');
    return paragraph.repeated(size / paragraph.size() + 1).left(size);
}

// Until the notes editor shows the stored notes.
void waitForNotes(const WorkspaceHarness &ws) {
    waitFor([&ws] {
        QQuickItem *editor = ws.item(QStringLiteral("notesEditor"));
        QObject *notes =
            editor ? editor->findChild<QObject *>(QStringLiteral("notesDocument")) : nullptr;
        return notes && notes->property("loaded").toBool();
    });
}

// A workspace opening with the notes pane shown on stored notes, from its creation to the first
// frame that shows them: what a start with the pane open costs. Empty notes are the baseline.
void BM_WorkspaceOpensOnNotes(benchmark::State &state) {
    const auto kind = Notes(state.range(0));
    QTemporaryDir dir;
    JsonPreferenceStore store(dir.filePath(QStringLiteral("settings.json")));
    store.setText(setting::notepadText.key(), notesOf(kind, state.range(1)));
    store.setValue(setting::showNotepad.key(), true);
    WorkspaceHarness::prepare(&store, Timing{});
    for (auto _ : state) {
        {
            WorkspaceHarness ws;
            if (!ws.isReady()) {
                state.SkipWithError(qPrintable(ws.errors()));
                return;
            }
            waitForNotes(ws);
            waitForFrame(ws.window());
            state.PauseTiming(); // closing the workspace is not part of it
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WorkspaceOpensOnNotes)
    ->ArgNames({"kind", "chars"})
    ->Args({int(Notes::Empty), 0})
    ->Args({int(Notes::OneRun), 1'000'000})
    ->Args({int(Notes::OneRun), 5'000'000})
    ->Args({int(Notes::Paragraphs), 1'000'000})
    ->Args({int(Notes::Paragraphs), 5'000'000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// One keystroke in the middle of ordinary notes of the given size, typed into the real editor:
// the editor's own work, the notes kept in step and the change stored in the real store.
void BM_NotesKeystrokeInEditor(benchmark::State &state) {
    QTemporaryDir dir;
    JsonPreferenceStore store(dir.filePath(QStringLiteral("settings.json")));
    const QString notes = notesOf(Notes::Paragraphs, state.range(0));
    store.setText(setting::notepadText.key(), notes);
    store.setValue(setting::showNotepad.key(), true);
    WorkspaceHarness::prepare(&store, Timing{});
    WorkspaceHarness ws;
    if (!ws.isReady()) {
        state.SkipWithError(qPrintable(ws.errors()));
        return;
    }
    waitForNotes(ws);
    QQuickItem *editor = ws.item(QStringLiteral("notesEditor"));
    editor->forceActiveFocus();
    editor->setProperty("cursorPosition", int(notes.size() / 2));
    waitForFrame(ws.window());
    UserSettings *settings = ws.viewModel()->settings();
    int typed = 0;
    for (auto _ : state) {
        QTest::keyClick(ws.window(), typed++ % 2 ? Qt::Key_A : Qt::Key_Space);
        state.PauseTiming();
        if (settings->notepadText().size() != notes.size() + typed)
            state.SkipWithError("the keystroke did not reach the notes");
        QCoreApplication::processEvents(); // the frame and the background write, untimed
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NotesKeystrokeInEditor)
    ->Arg(100 * 1024)
    ->Arg(2 * 1024 * 1024)
    ->Arg(5 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->UseRealTime();

} // namespace
