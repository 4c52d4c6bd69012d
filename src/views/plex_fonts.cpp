#include "plex_fonts.h"

#include <QDir>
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

} // namespace lexavo
