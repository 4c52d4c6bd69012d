#include "session/json_preference_store.h"
#include "session/session_settings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lexavo;

namespace {

// One keystroke in a 100 KB note: the settings setter and the settings file rewritten
// through the real store, as every edit of the notes pane does.
void BM_NotepadKeystroke100KB(benchmark::State &state) {
    QTemporaryDir dir;
    JsonPreferenceStore store(dir.filePath(QStringLiteral("settings.json")));
    SessionSettings settings(store);
    const QString line =
        QStringLiteral("Patient reports mild pain after the procedure; follow up. ");
    QString note;
    while (note.size() < 100 * 1024)
        note += line;
    settings.setNotepadText(note);
    qsizetype typed = 0;
    for (auto _ : state) {
        note.append(QLatin1Char(typed++ % 2 ? 'a' : ' '));
        settings.setNotepadText(note);
    }
    state.counters["noteKB"] = double(note.size()) / 1024;
}
BENCHMARK(BM_NotepadKeystroke100KB)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
