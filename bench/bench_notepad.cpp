#include "session/json_preference_store.h"
#include "session/session_settings.h"
#include "session/settings_salvage.h"

#include <QByteArray>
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
    SessionSettings settings(store);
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

// Recovering what can be read from a damaged settings file of that many lines: a long list
// (one entry per line, as the store writes it) cut short in the middle of its last entry.
void BM_SalvageDamagedSettings(benchmark::State &state) {
    QByteArray file = "{\n    \"settings.customContext\": \"kept\",\n"
                      "    \"settings.transcriptionLanguages\": [\n";
    for (qint64 line = 0; line < state.range(0); ++line)
        file += "        \"en\",\n";
    file += "        \"e";
    for (auto _ : state)
        benchmark::DoNotOptimize(salvageSettings(file));
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_SalvageDamagedSettings)->Arg(160000)->Unit(benchmark::kMillisecond);

// The same with one member per line, the last one damaged: each line is a member to keep.
void BM_SalvageDamagedMembers(benchmark::State &state) {
    QByteArray file = "{\n";
    for (qint64 line = 0; line < state.range(0); ++line)
        file += "    \"ui.key" + QByteArray::number(line) + "\": " + QByteArray::number(line) + ",\n";
    file += "    \"ui.last\": tru";
    for (auto _ : state)
        benchmark::DoNotOptimize(salvageSettings(file));
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_SalvageDamagedMembers)->Arg(160000)->Unit(benchmark::kMillisecond);

} // namespace
