#include "search_terms.h"

#include <QList>

namespace lexavo {

namespace {

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate();
}

// Scripts written without spaces between words, and Korean, whose words carry their endings
// with them: the index holds each of their characters as a word of its own, so that a word is
// found inside a run of them.
bool isSplitScript(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Hangul:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
        return true;
    default:
        return false;
    }
}

// Scripts whose marks are accents a user may leave out when typing. Elsewhere (a Japanese
// voicing mark, a Devanagari vowel sign) a mark changes the word, so it stays.
bool hasOptionalAccents(QChar::Script script) {
    switch (script) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Hebrew:
    case QChar::Script_Arabic:
        return true;
    default:
        return false;
    }
}

bool isMark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// The pieces the index makes of one folded word: each character of a split script alone
// (with its marks: a Thai vowel sign belongs to its consonant), the characters between them
// together.
QStringList piecesOf(const QString &folded) {
    QStringList pieces;
    QString run;
    for (const char32_t c : folded.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (isMark(c) && run.isEmpty() && !pieces.isEmpty()) {
            pieces.last() += character;
        } else if (isSplitScript(c) && !isMark(c)) {
            if (!run.isEmpty())
                pieces.append(std::exchange(run, QString()));
            pieces.append(character);
        } else {
            run += character;
        }
    }
    if (!run.isEmpty())
        pieces.append(run);
    return pieces;
}

// A piece of a word in the text: its folded form and where it came from.
struct Piece {
    QString folded;
    int start = 0;
    int end = 0;
};

// The pieces of the word at [from, to) of `text`, folded a character (with its marks) at a
// time so that each keeps its place in the text.
QList<Piece> piecesWithPlaces(const QString &text, int from, int to) {
    QList<Piece> pieces;
    bool runOpen = false;
    int i = from;
    while (i < to) {
        int next = i + (text[i].isHighSurrogate() && i + 1 < to ? 2 : 1);
        while (next < to && text[next].isMark())
            ++next;
        const QString folded = SearchTerms::fold(QStringView(text).mid(i, next - i));
        const QList<uint> codePoints = folded.toUcs4();
        const bool split = !codePoints.isEmpty() && isSplitScript(codePoints.first());
        if (!folded.isEmpty()) {
            if (split || !runOpen) {
                pieces.append({folded, i, next});
            } else {
                pieces.last().folded += folded;
                pieces.last().end = next;
            }
            runOpen = !split;
        }
        i = next;
    }
    return pieces;
}

} // namespace

SearchTerms::SearchTerms(const QString &query) {
    for (const auto &[start, length] : words(query)) {
        const QString term = fold(QStringView(query).mid(start, length));
        if (term.isEmpty() || m_terms.contains(term))
            continue;
        m_terms.append(term);
        if (m_terms.size() == maximumTerms)
            break; // a pasted page finds no more than its first words do, only slower
    }
}

QString SearchTerms::fold(QStringView text) {
    // Compatibility forms first (ligatures, full-width and superscript letters), then case,
    // then accents, which only show once letters are taken apart.
    const QString decomposed = text.toString()
                                   .normalized(QString::NormalizationForm_KC)
                                   .toCaseFolded()
                                   .normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    QChar::Script base = QChar::Script_Common;
    for (const char32_t c : decomposed.toUcs4()) {
        const bool mark = QChar::category(c) == QChar::Mark_NonSpacing;
        if (mark && hasOptionalAccents(base))
            continue;
        if (!mark)
            base = QChar::script(c);
        bare.append(QString::fromUcs4(&c, 1));
    }
    // Case once more: a capital can fold to itself plus an accent (the Turkish dotted I), and
    // stands alone only now. Composed again: Korean syllables, taken apart above, are whole in
    // what users type.
    return bare.toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString SearchTerms::indexText(QStringView text) {
    return piecesOf(fold(text)).join(u' ');
}

SearchTerms::Spans SearchTerms::words(QStringView text) {
    Spans found;
    int start = -1;
    for (int i = 0; i <= text.size(); ++i) {
        const bool inWord = i < text.size() && isWordCharacter(text[i]);
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            found.append({start, i - start});
            start = -1;
        }
    }
    return found;
}

QString SearchTerms::matchExpression() const {
    QStringList parts;
    for (const QString &term : m_terms) {
        // A phrase of the term's pieces, the last one a beginning: "meet" finds "meeting", and
        // a Japanese word is found as its characters one after another.
        QString phrase = piecesOf(term).join(u' ');
        parts.append(u'"' + phrase.replace(u'"', QStringLiteral("\"\"")) + QStringLiteral("\"*"));
    }
    return parts.join(u' ');
}

SearchTerms::Spans SearchTerms::highlights(const QString &text) const {
    Spans found;
    if (m_terms.isEmpty())
        return found;
    QList<QStringList> termPieces;
    for (const QString &term : m_terms)
        termPieces.append(piecesOf(term));
    for (const auto &[start, length] : words(text)) {
        const QList<Piece> pieces = piecesWithPlaces(text, start, start + length);
        // Where a term matches, as the index matches it: its pieces one after another, the
        // last one the beginning of a piece.
        qsizetype marked = 0; // pieces before this one are already marked
        for (qsizetype at = 0; at < pieces.size(); ++at) {
            for (const QStringList &wanted : termPieces) {
                const qsizetype last = at + wanted.size() - 1;
                if (last >= pieces.size())
                    continue;
                bool match = true;
                for (qsizetype k = 0; k < wanted.size() && match; ++k)
                    match = k + 1 < wanted.size() ? pieces[at + k].folded == wanted[k]
                                                  : pieces[at + k].folded.startsWith(wanted[k]);
                if (!match)
                    continue;
                const qsizetype first = std::max(at, marked);
                if (first <= last) {
                    const int from = pieces[first].start;
                    found.append({from, pieces[last].end - from});
                    marked = last + 1;
                }
            }
        }
    }
    return found;
}

std::pair<QString, SearchTerms::Spans> SearchTerms::excerpt(const QString &text,
                                                            const Spans &highlights, int length) {
    if (text.size() <= length)
        return {text, highlights};
    const int anchor = highlights.isEmpty() ? 0 : highlights.first().first;
    int from = qMax(0, anchor - length / 4);
    // Start at a word's beginning rather than inside it.
    while (from > 0 && from < anchor && !text[from - 1].isSpace())
        ++from;
    const int to = qMin(int(text.size()), from + length);
    const QString ellipsis = QStringLiteral("…");
    QString line = text.mid(from, to - from);
    int shift = -from;
    if (from > 0) {
        line.prepend(ellipsis);
        shift += int(ellipsis.size());
    }
    if (to < text.size())
        line.append(ellipsis);
    Spans moved;
    for (const auto &[start, size] : highlights) {
        if (start >= from && start + size <= to)
            moved.append({start + shift, size});
    }
    return {line, moved};
}

} // namespace lexavo
