#include "paragraphs.h"

#include <QtGlobal>

namespace lexavo::paragraphs {

namespace {

bool isSentenceEnd(QChar c) {
    return c == u'.' || c == u'!' || c == u'?' || c == u'…';
}

} // namespace

qsizetype next(QStringView text, qsizetype from) {
    for (qsizetype i = qMax(from + length, from + 1); i < text.size(); ++i) {
        if (!text[i].isSpace() || !isSentenceEnd(text[i - 1]))
            continue;
        // Only once the next sentence has begun: a paragraph never ends on nothing.
        for (qsizetype j = i + 1; j < text.size(); ++j) {
            if (!text[j].isSpace())
                return i;
        }
        return -1;
    }
    return -1;
}

} // namespace lexavo::paragraphs
