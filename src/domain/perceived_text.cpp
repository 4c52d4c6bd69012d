#include "perceived_text.h"

#include <QTextBoundaryFinder>

namespace lexavo {

int perceivedLength(const QString &text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString perceivedPrefix(const QString &text, int count) {
    if (text.size() <= count)
        return text; // every grapheme holds at least one UTF-16 unit
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

} // namespace lexavo
