#include "plex_fonts.h"

#include "theme.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace lexavo {

QStringList registerPlexFonts() {
    static QStringList failed = [] {
        QStringList missing;
        const QDir dir(QStringLiteral(":/fonts"));
        const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files);
        if (files.isEmpty())
            missing << dir.path();
        for (const QString &file : files) {
            if (QFontDatabase::addApplicationFont(dir.filePath(file)) < 0)
                missing << dir.filePath(file);
        }
        return missing;
    }();
    return failed;
}

QString preferFallbackFontsFor(const QString &language) {
    static const struct {
        const char *language;
        const char *family;
    } faces[] = {{"ja", "Noto Sans CJK JP"},
                 {"zh_CN", "Noto Sans CJK SC"},
                 {"zh_TW", "Noto Sans CJK TC"},
                 {"zh_HK", "Noto Sans CJK HK"},
                 {"ko", "Noto Sans CJK KR"}};
    for (const auto &face : faces) {
        const QString family = QString::fromLatin1(face.family);
        if (language == QLatin1String(face.language) && QFontDatabase::hasFamily(family)) {
            QFont::insertSubstitution(Theme::plexFamily(), family);
            return family;
        }
    }
    return {};
}

} // namespace lexavo
