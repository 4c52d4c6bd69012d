#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace lexavo {

/// One language a session can be transcribed in or translated into.
struct LanguageOption {
    QString code; ///< lower-case two-letter code
    QString name; ///< English display name

    bool operator==(const LanguageOption &) const = default;
};

size_t qHash(const LanguageOption &option, size_t seed = 0) noexcept;

/// The 65 offered languages, alphabetical by English name; also the unfiltered list order.
const QList<LanguageOption> &allLanguages();

/// The row whose code equals `code` lower-cased, or nothing.
std::optional<LanguageOption> lookupLanguage(const QString &code);

} // namespace lexavo
