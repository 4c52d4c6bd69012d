/*
 * Converts the growth steps of a segment to and from the single text column that holds them. Steps
 * of 5 characters at 1200 ms and 9 at 2000 ms become "5:1200 9:2000".
 */
#include "history_types.h"

namespace lexavo {

QString encodeProgress(const QList<TextProgress> &progress) {
    QString text;
    text.reserve(progress.size() * 12);
    for (const TextProgress &step : progress) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::number(step.length) + u':' + QString::number(step.atMs);
    }
    return text;
}

QList<TextProgress> decodeProgress(QStringView text) {
    QList<TextProgress> progress;
    for (QStringView pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = pair.indexOf(u':');
        bool lengthOk = false;
        bool timeOk = false;
        const qint64 length = pair.left(colon).toLongLong(&lengthOk);
        const qint64 atMs = pair.mid(colon + 1).toLongLong(&timeOk);
        // Without a colon, as in "12", both halves read as 12, so only `colon > 0` rejects it.
        if (colon > 0 && lengthOk && timeOk && length >= 0)
            progress.append({length, atMs});
    }
    return progress;
}

} // namespace lexavo
