#include "transport/plain_batch_decoder.h"
#include "transport/socket_protocol.h"

#include <cstddef>
#include <cstdint>

// Every server frame must be answered: no crash, no hang, no unbounded allocation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView frame(reinterpret_cast<const char *>(data), qsizetype(size));
    const lexavo::ServerMessage message = lexavo::classifyServerMessage(frame);
    // The classifier promises a non-empty batch whenever it says "tokens".
    if (message.kind == lexavo::ServerMessage::Kind::Tokens && message.tokens.isEmpty())
        __builtin_trap();
    for (const lexavo::TranscriptionToken &token : message.tokens) {
        if (token.speaker < 1)
            __builtin_trap();
    }
    // The single-pass shortcut must agree with the staged reading wherever it answers.
    if (const std::optional<lexavo::ServerMessage> quick = lexavo::classifyPlainBatch(frame)) {
        const lexavo::ServerMessage staged = lexavo::classifyStaged(frame);
        if (quick->kind != staged.kind || quick->text != staged.text ||
            quick->tokens.size() != staged.tokens.size())
            __builtin_trap();
        for (qsizetype i = 0; i < staged.tokens.size(); ++i) {
            lexavo::TranscriptionToken a = quick->tokens.at(i);
            a.id = staged.tokens.at(i).id;
            if (!(a == staged.tokens.at(i)))
                __builtin_trap();
        }
    }
    return 0;
}
