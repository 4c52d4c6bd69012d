#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/settings_salvage.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace lexavo;

namespace {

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

// A settings file of one member per line, the last one damaged: each line is a member to keep.
QByteArray damagedMembers(qint64 lines) {
    QByteArray file = "{\n";
    for (qint64 line = 0; line < lines; ++line)
        file +=
            "    \"ui.key" + QByteArray::number(line) + "\": " + QByteArray::number(line) + ",\n";
    return file + "    \"ui.last\": tru";
}

void BM_SalvageDamagedMembers(benchmark::State &state) {
    const QByteArray file = damagedMembers(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(salvageSettings(file));
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_SalvageDamagedMembers)->Arg(160000)->Unit(benchmark::kMillisecond);

// Opening the store on such a file of members, the way the app opens it (read-only here, so
// that every iteration finds the damaged file where it was): reading, recovering, the journal.
void BM_OpenDamagedSettingsFile(benchmark::State &state) {
    const QByteArray file = damagedMembers(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size()) {
        state.SkipWithError("cannot write the settings file");
        return;
    }
    out.close();
    for (auto _ : state) {
        JsonPreferenceStore store(path, JsonPreferenceStore::Access::ReadOnly);
        benchmark::DoNotOptimize(store.problem());
    }
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_OpenDamagedSettingsFile)->Arg(160000)->Unit(benchmark::kMillisecond);

} // namespace
