#include "history/search_terms.h"

#include <cstddef>
#include <cstdint>

// What the user typed and the text it is looked for in, split at the first 0xFF byte (never in
// UTF-8). The query is bounded, and highlights lie inside the text, in order, apart.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\xff');
    const QString query = QString::fromUtf8(split < 0 ? bytes : bytes.first(split));
    const QString text = split < 0 ? query : QString::fromUtf8(bytes.sliced(split + 1));
    const lexavo::SearchTerms terms(query);
    if (terms.terms().size() > lexavo::SearchTerms::maximumTerms)
        __builtin_trap();
    const QString expression = terms.matchExpression();
    if (expression.count(u'"') % 2 != 0)
        __builtin_trap();
    int end = 0;
    for (const auto &[start, length] : terms.highlights(text)) {
        if (start < end || length <= 0 || start + length > text.size())
            __builtin_trap();
        end = start + length;
    }
    // The index and the query fold alike: a text finds itself.
    if (lexavo::SearchTerms::fold(lexavo::SearchTerms::fold(text)) !=
        lexavo::SearchTerms::fold(text))
        __builtin_trap();
    lexavo::SearchTerms::indexText(text);
    return 0;
}
