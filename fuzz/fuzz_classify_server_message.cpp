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
    return 0;
}
