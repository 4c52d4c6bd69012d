#include "backend/update/release_notes.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace {

bool isAllowedTag(QStringView tag) {
    static const QStringList allowed{
        QStringLiteral("p"),      QStringLiteral("br/"), QStringLiteral("ul"),
        QStringLiteral("ol"),     QStringLiteral("li"),  QStringLiteral("b"),
        QStringLiteral("strong"), QStringLiteral("i"),   QStringLiteral("em"),
        QStringLiteral("code"),   QStringLiteral("pre"), QStringLiteral("h1"),
        QStringLiteral("h2"),     QStringLiteral("h3"),  QStringLiteral("h4"),
        QStringLiteral("h5"),     QStringLiteral("h6"),  QStringLiteral("blockquote"),
        QStringLiteral("a")};
    if (tag.startsWith(u'/'))
        tag = tag.sliced(1);
    if (tag.startsWith(QLatin1String("a href=\"https://")) && !tag.sliced(8).contains(u'"'))
        return false; // the address is quoted
    if (tag.startsWith(QLatin1String("a href=\"https://")))
        return tag.endsWith(u'"') && tag.count(u'"') == 2;
    return allowed.contains(tag.toString());
}

} // namespace

// Whatever a feed holds, the notes shown are only the safe subset: every tag one of the kept
// ones, without attributes but a link's https address, and the nesting bounded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString notes = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString safe = lexavo::safeReleaseNotes(notes);
    int depth = 0;
    for (qsizetype i = 0; i < safe.size(); ++i) {
        if (safe[i] == u'>')
            __builtin_trap(); // a '>' is only ever the end of a tag
        if (safe[i] != u'<')
            continue;
        const qsizetype end = safe.indexOf(u'>', i);
        if (end < 0)
            __builtin_trap();
        const QStringView tag = QStringView(safe).sliced(i + 1, end - i - 1);
        if (!isAllowedTag(tag))
            __builtin_trap();
        if (tag.startsWith(u'/'))
            --depth;
        else if (tag != QLatin1String("br/"))
            ++depth;
        if (depth < 0 || depth > 32)
            __builtin_trap();
        i = end;
    }
    if (depth != 0)
        __builtin_trap();
    return 0;
}
