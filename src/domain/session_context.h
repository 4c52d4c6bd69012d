#pragma once

#include "choices.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace lexavo {

/// What a session tells the recogniser about its subject, in the object form the cloud speech
/// service reads: {"general": [{"key": "domain", "value": ...}], "text": ..., "terms": [...]}.
/// Each part is present only when it says something.
struct SessionContext {
    /// A piece of the custom context counts as a term when it has at most this many words and
    /// characters; longer pieces are prose, and their whole line stays prose.
    static constexpr int maximumTermWords = 5;
    static constexpr int maximumTermLength = 50;
    /// Bounds on what one session sends, whatever the settings file holds.
    static constexpr int maximumTerms = 100;
    static constexpr int maximumTextLength = 1000;

    std::optional<ContextCategory> domain; ///< absent for `general`, which says nothing
    QString text;
    QStringList terms;

    bool isEmpty() const { return !domain && text.isEmpty() && terms.isEmpty(); }
    QJsonObject toJson() const;

    /// Splits the custom context at line breaks; a line whose pieces between commas and
    /// semicolons are all short gives those pieces as terms (trimmed, each once whatever its
    /// case, in order), any other line is kept whole as prose. Prose lines are joined by line
    /// breaks. Beyond the bounds, terms are dropped and the text is cut at a whole character.
    static SessionContext from(ContextCategory category, const QString &customContext);
};

} // namespace lexavo
