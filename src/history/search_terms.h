#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace lexavo {

/// What a user typed into the history's search field, as words. It becomes a full-text
/// query in which every word is a literal (nothing typed is read as query syntax), and it
/// finds the words to highlight in a matching line, ignoring case, accents and compatibility
/// forms as the index does. Chinese, Japanese, Korean and Thai words are found inside a run
/// of characters.
class SearchTerms {
public:
    using Spans = QList<std::pair<int, int>>; ///< (start, length)
    /// Words after these are left out of a query.
    static constexpr qsizetype maximumTerms = 16;

    explicit SearchTerms(const QString &query);

    bool isEmpty() const { return m_terms.isEmpty(); }
    const QStringList &terms() const { return m_terms; }
    /// Every word must occur, each as the start of a word in the text: "meet" finds "meeting".
    QString matchExpression() const;
    /// The words of `text` that a term starts, in order.
    Spans highlights(const QString &text) const;

    /// Lower case without accents or compatibility forms: "Élan", "elan" and "ｅｌａｎ"
    /// fold alike.
    static QString fold(QStringView text);
    /// What the index holds for `text`: folded, each character of a script written without
    /// spaces a word of its own.
    static QString indexText(QStringView text);
    /// The words of `text` as (start, length), split where the index splits them.
    static Spans words(QStringView text);
    /// At most about `length` characters of `text` around its first highlight, marked with
    /// an ellipsis where cut, and the highlights moved to match.
    static std::pair<QString, Spans> excerpt(const QString &text, const Spans &highlights,
                                             int length);

private:
    QStringList m_terms; ///< folded
};

} // namespace lexavo
