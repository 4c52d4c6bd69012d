#pragma once

#include <QString>
#include <optional>

namespace lexavo::server {

/// How the server turns text into another language; real engines come later.
class TextTranslator {
public:
    virtual ~TextTranslator() = default;
    /// `source` absent means "detect". Text the translator cannot translate comes back as is,
    /// as a real translator leaves names and unknown words alone.
    virtual QString translate(const QString &text, const std::optional<QString> &source,
                              const QString &target) const = 0;
};

} // namespace lexavo::server
