#include "transport/socket_protocol.h"

#include <benchmark/benchmark.h>

using namespace lexavo;

namespace {

// `count` tokens as a live two-way session sends them: newly final words of both kinds, then
// the current non-final tail.
QByteArray tokens(int count) {
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ',';
        const bool translation = i % 3 == 2;
        out += QStringLiteral(R"({"text":" word%1","is_final":%2,"speaker":%3,"language":"%4"%5})")
                   .arg(i)
                   .arg(i < count * 6 / 10 ? QStringLiteral("true") : QStringLiteral("false"))
                   .arg(1 + i % 2)
                   .arg(translation ? QStringLiteral("de") : QStringLiteral("en"))
                   .arg(translation ? QStringLiteral(R"(,"translation_status":"translation")")
                                    : QString())
                   .toUtf8();
    }
    return out;
}

QByteArray tokenBatch(int count) {
    return R"({"tokens":[)" + tokens(count) + "]}";
}

// A token batch as the socket reads it, 5 to 40 tokens: what a session classifies 10 to 50
// times a second.
void BM_ClassifyTokenBatch(benchmark::State &state) {
    const QByteArray frame = tokenBatch(int(state.range(0)));
    if (classifyServerMessage(frame).tokens.size() != state.range(0))
        state.SkipWithError("the frame lost tokens");
    for (auto _ : state) {
        ServerMessage message = classifyServerMessage(frame);
        benchmark::DoNotOptimize(message.tokens.size());
    }
    state.SetBytesProcessed(state.iterations() * frame.size());
}
BENCHMARK(BM_ClassifyTokenBatch)->Arg(5)->Arg(10)->Arg(20)->Arg(40);

// Ten tokens one level down under an unknown key: every stage fails until the loose decoder.
void BM_ClassifyLooseMessage(benchmark::State &state) {
    const QByteArray frame = R"({"result":{"tokens":[)" + tokens(10) + "]}}";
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
