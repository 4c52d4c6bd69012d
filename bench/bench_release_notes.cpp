#include "backend/update/release_notes.h"

#include <QString>
#include <benchmark/benchmark.h>

using namespace lexavo;

namespace {

// Release notes of a hostile or broken feed, `range(0)` bytes long: elements opened and never
// closed with closing tags of others between them, then text full of '&'.
QString hostileNotes(qsizetype bytes, int kind) {
    QString notes;
    notes.reserve(bytes);
    while (notes.size() < bytes) {
        switch (kind) {
        case 0:
            notes += QStringLiteral("<p></b>");
            break;
        case 1:
            notes += QStringLiteral("a & b &amp; ");
            break;
        default:
            notes +=
                QStringLiteral("<li><a href=\"https://e.example/x\">notes</a> &amp; more</li>");
            break;
        }
    }
    return notes;
}

void BM_SafeReleaseNotes(benchmark::State &state) {
    const QString notes = hostileNotes(state.range(0), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(safeReleaseNotes(notes));
    static const char *const labels[] = {"unclosed", "ampersands", "ordinary"};
    state.SetLabel(labels[state.range(1)]);
    state.SetBytesProcessed(state.iterations() * notes.size());
}
BENCHMARK(BM_SafeReleaseNotes)
    ->ArgsProduct({{280'000, 700'000, 4 << 20}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace
