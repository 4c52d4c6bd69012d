#pragma once

#include <QString>
#include <optional>

namespace lexavo::server {

/// A translation, or why there is none.
struct TranslationOutcome {
    QString text;
    /// Set when there is no translation; a text the user can read.
    QString problem;
    /// The language pair itself cannot be served (as opposed to a failure of this attempt).
    bool unsupported = false;
    /// The HTTP status the app gets, when the failure needs its own (429: try again shortly).
    int status = 0;

    bool ok() const { return problem.isEmpty(); }
    static TranslationOutcome success(QString text) { return {std::move(text), {}, false, 0}; }
    static TranslationOutcome failure(QString problem, bool unsupported, int status = 0) {
        return {{}, std::move(problem), unsupported, status};
    }
};

/// How the server turns text into another language. Implementations may be called from
/// several threads at once.
class TextTranslator {
public:
    virtual ~TextTranslator() = default;
    /// `source` absent means "detect". Words the translator does not know come back as they
    /// are, as a real translator leaves names and unknown words alone.
    virtual TranslationOutcome translate(const QString &text, const std::optional<QString> &source,
                                         const QString &target) const = 0;
    /// How many translations may usefully run at once (one thread each).
    virtual int parallelism() const { return 2; }
};

} // namespace lexavo::server
