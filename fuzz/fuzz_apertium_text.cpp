#include "ondevice/apertium_mode.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// What a user types goes into Apertium's stream format and, where the chain passes it on
// untouched, comes out as it was: only nulls (which would end the text) and runs of blanks
// change.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString typed = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray stream = lexavo::server::escapeForApertium(typed);
    if (stream.contains('\0'))
        __builtin_trap();
    const QString back = lexavo::server::cleanApertiumOutput(stream);
    if (back != QString(typed).remove(QChar(u'\0')).simplified())
        __builtin_trap();
    return 0;
}
