#include "session_vocabulary.h"

#include "term_pronouncer.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace lexavo::server {

namespace {

// A decoder word of a term is named apart from every dictionary word, so that adding it never
// collides with one and its boost never touches one.
constexpr char keyMark = '~';

struct Word {
    QString written;          ///< as the user wrote it, for the caption
    QString clean;            ///< without surrounding punctuation
    bool abbreviated = false; ///< ended with a full stop ("Dr.")
};

QList<Word> wordsOf(const QString &term) {
    static const QRegularExpression edges(QStringLiteral("^[^\\w]+|[^\\w]+$"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QList<Word> words;
    for (const QString &piece : term.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Word word{piece, QString(piece).remove(edges), piece.endsWith(QLatin1Char('.'))};
        if (!word.clean.isEmpty())
            words.append(word);
    }
    return words;
}

// Only a plain word is looked up: a number, a hyphenated word or an abbreviation is said the way
// espeak-ng reads it ("B12" as "B twelve", "Dr." as "doctor"), not as the dictionary's
// nearest spelling ("dr" is "drive" there).
// Keys are lower-case ASCII, which the decoder's logs and word tables take as they are.
QByteArray keyOf(const QStringList &words) {
    QByteArray key(1, keyMark);
    for (const QString &word : words) {
        if (key.size() > 1)
            key += '_';
        for (const QChar c : word.normalized(QString::NormalizationForm_KD).toLower()) {
            if (c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('\'')))
                key += char(c.unicode());
        }
    }
    return key;
}

bool isPlainWord(const Word &word) {
    static const QRegularExpression letters(QStringLiteral("^[\\p{L}']+$"));
    return !word.abbreviated && letters.match(word.clean).hasMatch();
}

} // namespace

QString SessionVocabulary::Report::notice() const {
    if (added == 0 && ignored == 0)
        return {};
    QString line = added == 1
                       ? QStringLiteral("1 term added to this session's recogniser")
                       : QStringLiteral("%1 terms added to this session's recogniser").arg(added);
    if (ignored > 0)
        line += ignored == 1
                    ? QStringLiteral("; 1 left out (nothing in it can be said)")
                    : QStringLiteral("; %1 left out (nothing in them can be said)").arg(ignored);
    return line + QLatin1Char('.');
}

QStringList SessionVocabulary::termsOf(const QJsonObject &config) {
    const QJsonValue terms =
        config.value(QStringLiteral("context")).toObject().value(QStringLiteral("terms"));
    QStringList out;
    QSet<QString> seen;
    for (const QJsonValue &value : terms.toArray()) {
        const QString term = value.toString().simplified();
        if (term.isEmpty() || seen.contains(term.toLower()))
            continue;
        seen.insert(term.toLower());
        out.append(term);
        if (out.size() == maximumTerms)
            break;
    }
    return out;
}

SessionVocabulary SessionVocabulary::plan(const QStringList &terms, const Lookup &lookup,
                                          const TermPronouncer &pronouncer) {
    SessionVocabulary vocabulary;
    vocabulary.m_terms = int(terms.size());
    QSet<QByteArray> keys;
    for (int index = 0; index < terms.size(); ++index) {
        const QString &term = terms[index];
        const QList<Word> words = wordsOf(term);
        if (words.isEmpty() || words.size() > maximumTermWords || term.size() > maximumTermLength)
            continue;
        QByteArrayList phones;
        QList<Entry> alone; // words of a longer term the dictionary lacks
        for (const Word &word : words) {
            // "Dr." is read as "doctor", not looked up, but it is no unknown word either.
            const bool known = !lookup(word.clean.toLower()).isEmpty();
            QByteArray said = isPlainWord(word) ? lookup(word.clean.toLower()) : QByteArray();
            if (said.isEmpty()) {
                const TermPronouncer::Pronunciation p = pronouncer.pronounce(word.written);
                said = p.phones.join(QLatin1Char(' ')).toLatin1();
                if (p.source == TermPronouncer::Source::LetterRules && !said.isEmpty())
                    ++vocabulary.m_report.fromRules;
            }
            if (said.isEmpty())
                continue;
            phones.append(said);
            if (!known && words.size() > 1)
                alone.append({keyOf({word.clean}), said, {word.clean}, index});
        }
        if (phones.isEmpty())
            continue;
        QStringList spelling;
        QStringList cleanWords;
        for (const Word &word : words) {
            spelling.append(word.written);
            cleanWords.append(word.clean);
        }
        alone.prepend({keyOf(cleanWords), phones.join(' '), spelling, index});
        for (Entry &entry : alone) {
            // A word alone that another term already brought is not added twice; a whole term
            // whose ASCII form another one has gets a number ("Łódź" and "Lodz").
            if (keys.contains(entry.key) && &entry != &alone.front())
                continue;
            for (int n = 2; keys.contains(entry.key); ++n)
                entry.key = keyOf(cleanWords) + '_' + QByteArray::number(n);
            keys.insert(entry.key);
            vocabulary.m_entries.append(entry);
            vocabulary.m_spelling.insert(entry.key, entry.spelling);
        }
    }
    vocabulary.count();
    return vocabulary;
}

void SessionVocabulary::keepOnly(const QSet<QByteArray> &keys) {
    m_entries.removeIf([&keys](const Entry &entry) { return !keys.contains(entry.key); });
    for (auto it = m_spelling.begin(); it != m_spelling.end();)
        it = keys.contains(it.key()) ? std::next(it) : m_spelling.erase(it);
    count();
}

void SessionVocabulary::count() {
    QSet<int> planned;
    for (const Entry &entry : std::as_const(m_entries))
        planned.insert(entry.term);
    m_report.added = int(planned.size());
    m_report.ignored = m_terms - m_report.added;
}

QStringList SessionVocabulary::spell(const QStringList &decoded) const {
    if (m_spelling.isEmpty())
        return decoded;
    QStringList words;
    for (const QString &word : decoded) {
        const auto it = m_spelling.constFind(word.toUtf8());
        if (it != m_spelling.cend())
            words.append(*it);
        else
            words.append(word);
    }
    return words;
}

} // namespace lexavo::server
