#include "settings_journal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstring>
#include <optional>

namespace lexavo::settingsJournal {

namespace {

const QString sequenceField = QStringLiteral("n");
const QString keyField = QStringLiteral("k");
const QString valueField = QStringLiteral("v");
const QString lengthField = QStringLiteral("was"); // the text's length before the change
const QString atField = QStringLiteral("at");
const QString cutField = QStringLiteral("cut");
const QString putField = QStringLiteral("put");

// Whole blocks first: memcmp compares them far faster than a loop over characters.
constexpr qsizetype block = 1024;

qsizetype commonPrefix(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i + block <= n && std::memcmp(a.data() + i, b.data() + i, block * sizeof(QChar)) == 0)
        i += block;
    while (i < n && a[i] == b[i])
        ++i;
    // Never between the two halves of a surrogate pair: a lone half would not survive JSON.
    if (i > 0 && a[i - 1].isHighSurrogate())
        --i;
    return i;
}

qsizetype commonSuffix(QStringView a, QStringView b, qsizetype limit) {
    const qsizetype n = std::min({a.size(), b.size(), limit});
    qsizetype i = 0;
    while (i + block <= n &&
           std::memcmp(a.data() + a.size() - i - block, b.data() + b.size() - i - block,
                       block * sizeof(QChar)) == 0)
        i += block;
    while (i < n && a[a.size() - 1 - i] == b[b.size() - 1 - i])
        ++i;
    if (i > 0 && a[a.size() - i].isLowSurrogate())
        --i;
    return i;
}

bool applySplice(StoredValues &values, const QString &key, const QJsonObject &line) {
    const auto current = values.texts.find(key);
    const qint64 was = line.value(lengthField).toInteger(-1);
    const qint64 at = line.value(atField).toInteger(-1);
    const qint64 cut = line.value(cutField).toInteger(-1);
    const QJsonValue put = line.value(putField);
    if (current == values.texts.end() || !put.isString() || at < 0 || cut < 0)
        return false;
    QString &text = *current;
    if (text.size() != was || at > was || cut > was - at)
        return false;
    text.replace(at, cut, put.toString());
    return true;
}

struct Line {
    QJsonObject fields;
    qint64 sequence = -1;
    QString key;
};

std::optional<Line> parseLine(QByteArrayView text) {
    QJsonParseError error{};
    Line line;
    line.fields = QJsonDocument::fromJson(text.toByteArray(), &error).object();
    line.sequence = line.fields.value(sequenceField).toInteger(-1);
    line.key = line.fields.value(keyField).toString();
    if (error.error != QJsonParseError::NoError || line.sequence < 0 || line.key.isEmpty())
        return std::nullopt;
    return line;
}

// An older version appended after a line left unfinished by a kill, joining the two; the
// unfinished part was never a completed change, so losing it is no damage. Every
// line starts with one of two keys (an object's keys are written in order), and a quote inside
// a text is always escaped, so the last such start in a broken line is where the whole one
// begins.
std::optional<Line> readLine(QByteArrayView text) {
    if (std::optional<Line> line = parseLine(text))
        return line;
    const qsizetype start = std::max(text.lastIndexOf(QByteArrayView("{\"at\":")),
                                     text.lastIndexOf(QByteArrayView("{\"k\":")));
    if (start <= 0)
        return std::nullopt;
    return parseLine(text.sliced(start));
}

} // namespace

QByteArray valueRecord(qint64 sequence, const QString &key, const QJsonValue &value) {
    const QJsonObject line{{sequenceField, sequence}, {keyField, key}, {valueField, value}};
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray textRecord(qint64 sequence, const QString &key, QStringView before, QStringView after) {
    const qsizetype prefix = commonPrefix(before, after);
    const qsizetype suffix =
        commonSuffix(before, after, std::min(before.size(), after.size()) - prefix);
    const QJsonObject line{
        {sequenceField, sequence},
        {keyField, key},
        {lengthField, before.size()},
        {atField, prefix},
        {cutField, before.size() - prefix - suffix},
        {putField, after.sliced(prefix, after.size() - prefix - suffix).toString()}};
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

Replay replay(const QByteArray &journal, qint64 baseSequence, StoredValues &values) {
    Replay result;
    result.lastSequence = baseSequence;
    // A text whose change could not be applied is no longer the text later changes were made
    // to: they wait for a line that stores it whole.
    QSet<QString> lostTrack;
    qsizetype from = 0;
    while (from < journal.size()) {
        const qsizetype end = journal.indexOf('\n', from);
        if (end < 0)
            break; // cut short while it was written: the change never completed
        const QByteArrayView text(journal.constData() + from, end - from);
        from = end + 1;
        if (text.trimmed().isEmpty())
            continue;
        const std::optional<Line> line = readLine(text);
        if (!line) {
            result.damaged = true;
            continue; // one bad line hides none of those after it
        }
        result.lastSequence = std::max(result.lastSequence, line->sequence);
        if (line->sequence <= baseSequence)
            continue; // already in the settings file
        if (line->fields.contains(valueField)) {
            values.insert(line->key, line->fields.value(valueField));
            lostTrack.remove(line->key);
        } else if (lostTrack.contains(line->key) || !applySplice(values, line->key, line->fields)) {
            lostTrack.insert(line->key);
            result.damaged = true;
            continue;
        }
        ++result.applied;
    }
    return result;
}

} // namespace lexavo::settingsJournal
