#pragma once

#include <QString>
#include <QStringList>

namespace lexavo::server {

/// Says how a word the pronunciation dictionary lacks is pronounced, in the acoustic model's
/// phones (ARPAbet, as "M EH T F AO R M IH N"). espeak-ng's phonemes come first: it knows
/// English spelling far better than any rule list here, reads numbers as numbers and spells out
/// abbreviations. Where espeak-ng is not installed, or gives nothing usable, simple
/// letter-to-sound rules stand in. Thread-safe.
class TermPronouncer {
public:
    enum class Source { Espeak, LetterRules };
    struct Pronunciation {
        QStringList phones; ///< empty: the word cannot be said
        Source source = Source::Espeak;
    };

    /// `useEspeak` false skips espeak-ng, so that the fallback can be used (and tested) alone.
    explicit TermPronouncer(bool useEspeak = true);

    /// Whether espeak-ng's library could be loaded.
    bool hasEspeak() const { return m_espeak; }

    Pronunciation pronounce(const QString &word) const;

    /// espeak-ng's IPA in the model's phones; unknown symbols are skipped.
    static QStringList phonesOfIpa(const QString &ipa);
    /// Letter-to-sound rules: digits read as a number, capitals of an abbreviation spelt out.
    static QStringList phonesOfSpelling(const QString &word);

private:
    bool m_espeak = false;
};

} // namespace lexavo::server
