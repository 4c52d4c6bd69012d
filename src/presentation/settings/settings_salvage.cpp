#include "settings_salvage.h"

#include <QJsonDocument>
#include <QList>

namespace lexavo {

namespace {

// Parsing members in batches of about this size keeps the number of parser runs small while a
// batch that fails is cheap to parse again member by member.
constexpr qsizetype batchBytes = 64 * 1024;

// One line of members, without the commas that separate it from its neighbours.
QByteArray memberText(QByteArray line) {
    line = line.trimmed();
    if (line.startsWith(','))
        line.remove(0, 1);
    if (line.endsWith(','))
        line.chop(1);
    return line.trimmed();
}

QJsonObject parse(const QByteArray &members, bool *ok = nullptr) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson('{' + members + '}', &error);
    if (ok)
        *ok = error.error == QJsonParseError::NoError && doc.isObject();
    return doc.object();
}

// Keeps the lines that parse, in order, up to the first that does not. Members are only
// gathered here: inserting them one by one into an object would cost time quadratic in their
// number, so the kept lines are parsed together once at the end.
bool keepLines(QByteArray &kept, const QList<QByteArray> &lines) {
    bool whole = false;
    parse(lines.join(','), &whole);
    for (const QByteArray &line : lines) {
        bool ok = whole;
        if (!ok)
            parse(line, &ok);
        if (!ok)
            return false;
        if (!kept.isEmpty())
            kept += ',';
        kept += line;
    }
    return true;
}

} // namespace

QJsonObject salvageSettings(const QByteArray &data) {
    QByteArray kept;
    qsizetype i = 0;
    while (i < data.size() && QChar::isSpace(uchar(data[i])))
        ++i;
    if (i == data.size() || data[i] != '{')
        return {};

    QList<QByteArray> batch;
    qsizetype batchSize = 0;
    const auto takeLine = [&](qsizetype from, qsizetype to) {
        QByteArray line = memberText(data.sliced(from, to - from));
        if (line.isEmpty())
            return true;
        batchSize += line.size();
        batch.append(std::move(line));
        if (batchSize < batchBytes)
            return true;
        const bool whole = keepLines(kept, batch);
        batch.clear();
        batchSize = 0;
        return whole;
    };

    // One pass that knows whether it is inside a string and how deep it is nested, so that a
    // line break between two top-level members can be told from one inside a list.
    int depth = 1;
    bool inString = false;
    bool escaped = false;
    qsizetype lineStart = ++i;
    for (; i < data.size(); ++i) {
        const char c = data[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) { // the object closes: its last line is whole
                takeLine(lineStart, i);
                break;
            }
        } else if (c == '\n' && depth == 1) {
            if (!takeLine(lineStart, i))
                return parse(kept);
            lineStart = i + 1;
        }
    }
    // A line still open when the data ends is the member that was being written: left out.
    keepLines(kept, batch);
    return parse(kept);
}

} // namespace lexavo
