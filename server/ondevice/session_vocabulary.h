#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace lexavo::server {

class TermPronouncer;

/// The terms of one session's context planned as words a decoder could learn. Each term becomes
/// one decoder word, however many words it has, so that a name is heard whole ("Dr. Okonkwo"),
/// and each word of a longer term that the dictionary lacks becomes one as well, so that it is
/// heard alone too; words already in the dictionary are not planned on their own, which would
/// pull ordinary speech towards them.
class SessionVocabulary {
public:
    /// Far more than the app sends; what is beyond is ignored.
    static constexpr int maximumTerms = 500;
    static constexpr int maximumTermLength = 100;
    static constexpr int maximumTermWords = 8;

    /// One decoder word: its name in the decoder, its phones, and the caption words it stands for.
    struct Entry {
        QByteArray key;
        QByteArray phones;
        QStringList spelling;
        int term = 0; ///< index of the term it comes from
    };

    /// What became of the terms.
    struct Report {
        int added = 0;     ///< terms that became decoder words
        int ignored = 0;   ///< terms with nothing that can be said (only symbols, too long)
        int fromRules = 0; ///< words pronounced by letter rules because espeak-ng had no answer

        /// The line the app shows ("12 terms added ..."), empty when there were no terms.
        QString notice() const;
    };

    /// The terms of a configuration's `context` object, trimmed, each once whatever its case, at
    /// most `maximumTerms`. Anything that is not a list of texts is no term.
    static QStringList termsOf(const QJsonObject &config);

    /// The phones of a dictionary word, or nothing when the dictionary lacks it.
    using Lookup = std::function<QByteArray(const QString &lowerCaseWord)>;
    /// Plans the decoder words for `terms`; the report counts the terms that have some.
    static SessionVocabulary plan(const QStringList &terms, const Lookup &lookup,
                                  const TermPronouncer &pronouncer);

    const QList<Entry> &entries() const { return m_entries; }
    /// Drops the entries the decoder did not take; the report counts what is left.
    void keepOnly(const QSet<QByteArray> &keys);
    Report report() const { return m_report; }

    /// The decoder's words as caption words: a term's word becomes the term as it was written.
    QStringList spell(const QStringList &decoded) const;

private:
    void count();

    int m_terms = 0;
    QList<Entry> m_entries;
    QHash<QByteArray, QStringList> m_spelling;
    Report m_report;
};

} // namespace lexavo::server
