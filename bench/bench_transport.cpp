#include "transport/plain_batch_decoder.h"
#include "transport/socket_protocol.h"

#include <benchmark/benchmark.h>

using namespace lexavo;

namespace {

// Ten tokens as a live two-way session sends them: newly final words of both kinds, then the
// current non-final tail.
QByteArray tenTokens() {
    QByteArray tokens;
    for (int i = 0; i < 10; ++i) {
        if (i)
            tokens += ',';
        const bool translation = i % 3 == 2;
        tokens +=
            QStringLiteral(R"({"text":" word%1","is_final":%2,"speaker":%3,"language":"%4"%5})")
                .arg(i)
                .arg(i < 6 ? QStringLiteral("true") : QStringLiteral("false"))
                .arg(1 + i % 2)
                .arg(translation ? QStringLiteral("de") : QStringLiteral("en"))
                .arg(translation ? QStringLiteral(R"(,"translation_status":"translation")")
                                 : QString())
                .toUtf8();
    }
    return tokens;
}

void BM_ClassifyTokenBatch(benchmark::State &state) {
    const QByteArray frame = R"({"tokens":[)" + tenTokens() + "]}";
    if (!classifyPlainBatch(frame))
        state.SkipWithError("the frame missed the single-pass reader");
    for (auto _ : state) {
        ServerMessage message = classifyServerMessage(frame);
        benchmark::DoNotOptimize(message.tokens.size());
    }
    state.SetBytesProcessed(state.iterations() * frame.size());
}
BENCHMARK(BM_ClassifyTokenBatch);

// The same tokens one level down under an unknown key: every stage fails until the loose decoder.
void BM_ClassifyLooseMessage(benchmark::State &state) {
    const QByteArray frame = R"({"result":{"tokens":[)" + tenTokens() + "]}}";
    if (classifyServerMessage(frame).tokens.size() != 10)
        state.SkipWithError("the frame did not reach the loose decoder");
    for (auto _ : state) {
        ServerMessage message = classifyServerMessage(frame);
        benchmark::DoNotOptimize(message.tokens.size());
    }
    state.SetBytesProcessed(state.iterations() * frame.size());
}
BENCHMARK(BM_ClassifyLooseMessage);

} // namespace
