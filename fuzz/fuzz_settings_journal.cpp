#include "presentation/settings/settings_journal.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// A journal read back after a crash or a damaged disk: any bytes at all. Lines that cannot be
// read are left out, and never hide a good line written after them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray junk(reinterpret_cast<const char *>(data), qsizetype(size));
    lexavo::StoredValues values;
    values.insertText(QStringLiteral("notes"), QStringLiteral("abc"));
    lexavo::settingsJournal::replay(junk, 0, values);

    // Whatever came before, a whole line after it is read.
    lexavo::StoredValues after;
    const QByteArray good = lexavo::settingsJournal::valueRecord(
        1'000'000, QStringLiteral("settings.model"), QStringLiteral("kept"));
    const lexavo::settingsJournal::Replay replay =
        lexavo::settingsJournal::replay(junk + '\n' + good, 0, after);
    if (after.value(QStringLiteral("settings.model")) != QJsonValue(QStringLiteral("kept")) ||
        replay.lastSequence < 1'000'000)
        __builtin_trap();
    return 0;
}
