#include "search_terms.h"

namespace lexavo {

namespace {

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate();
}

} // namespace

SearchTerms::SearchTerms(const QString &query) {
    for (const auto &[start, length] : words(query)) {
        const QString term = fold(QStringView(query).mid(start, length));
        if (!term.isEmpty() && !m_terms.contains(term))
            m_terms.append(term);
    }
}

QString SearchTerms::fold(QStringView word) {
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (!c.isMark())
            bare.append(c);
    }
    return bare.toCaseFolded();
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
    for (QString term : m_terms)
        parts.append(u'"' + term.replace(u'"', QStringLiteral("\"\"")) + QStringLiteral("\"*"));
    return parts.join(u' ');
}

SearchTerms::Spans SearchTerms::highlights(const QString &text) const {
    Spans found;
    if (m_terms.isEmpty())
        return found;
    for (const auto &word : words(text)) {
        const QString folded = fold(QStringView(text).mid(word.first, word.second));
        for (const QString &term : m_terms) {
            if (folded.startsWith(term)) {
                found.append(word);
                break;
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
