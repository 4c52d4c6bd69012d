/*
 * Plays a fixed two-speaker conversation as token batches, one batch per step. batch maps any step
 * number onto the script table and copies that row into new tokens, giving them all the row's
 * speaker. The table is built on first use and is not changed afterwards, so calls share no other
 * state.
 */
#include "demo_script.h"

#include <array>
#include <vector>

namespace lexavo {

namespace {

// The pointers refer to string literals, which live as long as the program and end in the zero
// that fromUtf16 looks for.
struct ScriptToken {
    const char16_t *text;
    bool isFinal;
    TranslationStatus status;
    const char16_t *language;
};

struct ScriptStep {
    qint64 speaker;
    std::vector<ScriptToken> tokens;
};

constexpr auto Tr = TranslationStatus::Transcription;
constexpr auto Tl = TranslationStatus::Translation;
// These fill isFinal, so F marks final text and T text that may still change; T does not mean
// true.
constexpr bool F = true;
constexpr bool T = false;

// Tokens carry the leading space that separates them from the text before them, as the
// recogniser's own tokens do; the rows trim the space that opens a paragraph.
const std::array<ScriptStep, DemoScript::stepCount> &script() {
    // The order of steps matters: a word shown as not final comes back as final in the next step,
    // as " Hello" does in steps 0 and 1. A token's language is that of its own text, so a
    // translation carries the other language than its original.
    static const std::array<ScriptStep, DemoScript::stepCount> steps{{
        {1, {{u" Hello", T, Tr, u"en"}, {u" Привет", T, Tl, u"ru"}}},
        {1,
         {{u" Hello", F, Tr, u"en"},
          {u" everyone", T, Tr, u"en"},
          {u" Привет", F, Tl, u"ru"},
          {u" всем", T, Tl, u"ru"}}},
        {1,
         {{u" everyone,", F, Tr, u"en"},
          {u" thanks", T, Tr, u"en"},
          {u" всем,", F, Tl, u"ru"},
          {u" спасибо", T, Tl, u"ru"}}},
        {1,
         {{u" thanks for joining", F, Tr, u"en"}, {u" спасибо что присоединились", F, Tl, u"ru"}}},
        {1, {{u" today's", T, Tr, u"en"}, {u" сегодняшнюю", T, Tl, u"ru"}}},
        {1, {{u" today's session.", F, Tr, u"en"}, {u" сегодняшнюю сессию.", F, Tl, u"ru"}}},
        {2,
         {{u" Привет,", F, Tr, u"ru"},
          {u" очень", T, Tr, u"ru"},
          {u" Hi,", F, Tl, u"en"},
          {u" very", T, Tl, u"en"}}},
        {2,
         {{u" очень рад", F, Tr, u"ru"},
          {u" тебя", T, Tr, u"ru"},
          {u" very glad", F, Tl, u"en"},
          {u" to", T, Tl, u"en"}}},
        {2, {{u" тебя видеть.", F, Tr, u"ru"}, {u" to see you.", F, Tl, u"en"}}},
        {1, {{u" Let's", T, Tr, u"en"}, {u" Давайте", T, Tl, u"ru"}}},
        {1,
         {{u" Let's get started", F, Tr, u"en"},
          {u" with the agenda.", F, Tr, u"en"},
          {u" Давайте начнем", F, Tl, u"ru"},
          {u" с повестки дня.", F, Tl, u"ru"}}},
    }};
    return steps;
}

} // namespace

TokenBatch DemoScript::batch(qint64 step) {
    // The % operator keeps the sign of step, so a second round brings negatives into range: with
    // 11 steps, -1 becomes 10 and 25 becomes 3.
    const qint64 index = ((step % stepCount) + stepCount) % stepCount;
    const ScriptStep &s = script()[std::size_t(index)];
    TokenBatch batch;
    batch.reserve(qsizetype(s.tokens.size()));
    for (const ScriptToken &t : s.tokens) {
        TranscriptionToken token;
        token.text = QString::fromUtf16(t.text);
        token.isFinal = t.isFinal;
        token.translationStatus = t.status;
        token.language = QString::fromUtf16(t.language);
        token.speaker = s.speaker;
        batch.append(std::move(token));
    }
    return batch;
}

} // namespace lexavo
