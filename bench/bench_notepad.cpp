#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/user_settings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lexavo;

namespace {

QString noteOf(qsizetype size) {
    const QString line =
        QStringLiteral("Patient reports mild pain after the procedure; follow up. ");
    QString note;
    note.reserve(size + line.size());
    while (note.size() < size)
        note += line;
    return note;
}

// One keystroke in a note of the given size: the settings setter and the real store, as every
// edit of the notes pane does. The file itself is rewritten in the background.
void BM_NotepadKeystroke(benchmark::State &state) {
    QTemporaryDir dir;
    JsonPreferenceStore store(dir.filePath(QStringLiteral("settings.json")));
    UserSettings settings(store);
    QString note = noteOf(state.range(0));
    settings.setNotepadText(note);
    store.flush();
    qsizetype typed = 0;
    for (auto _ : state) {
        note.insert(note.size() / 2, QLatin1Char(typed++ % 2 ? 'a' : ' '));
        settings.setNotepadText(note);
    }
    state.counters["noteKB"] = double(note.size()) / 1024;
}
BENCHMARK(BM_NotepadKeystroke)
    ->Arg(100 * 1024)
    ->Arg(2 * 1024 * 1024)
    ->Arg(5 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
