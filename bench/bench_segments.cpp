#include "manual_clock.h"
#include "presentation/segment_assembler.h"
#include "token_builders.h"

#include <benchmark/benchmark.h>

using namespace lexavo;

namespace {

// Both lists full (120 segments each), then the typical batch of a live session: three
// newly final tokens and four non-final ones, transcription and translation mixed.
void BM_IngestTokensFullLists(benchmark::State &state) {
    ManualClock clock;
    SegmentAssembler assembler(clock);
    for (int i = 0; i < 130; ++i) {
        assembler.ingestTokens(
            {tok(QStringLiteral(" sentence number %1 is here.").arg(i), true, 1 + i % 2),
             tl(QStringLiteral(" предложение %1.").arg(i), true, 1 + i % 2)});
    }
    const TokenBatch batch{
        tok(QStringLiteral(" and"), true, 2),   tok(QStringLiteral(" then"), true, 2),
        tl(QStringLiteral(" и"), true, 2),      tok(QStringLiteral(" we"), false, 2),
        tok(QStringLiteral(" went"), false, 2), tl(QStringLiteral(" потом"), false, 2),
        tl(QStringLiteral(" мы"), false, 2)};
    for (auto _ : state) {
        clock.advance(std::chrono::milliseconds(100));
        assembler.ingestTokens(batch);
        benchmark::DoNotOptimize(assembler.transcriptionSegments().size());
    }
    state.counters["segments"] = double(assembler.transcriptionSegments().size());
}
BENCHMARK(BM_IngestTokensFullLists)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
