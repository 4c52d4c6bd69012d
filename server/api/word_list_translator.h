#pragma once

#include "text_translator.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace lexavo::server {

/// Translates whole phrases found in a small built-in word list, in any direction between
/// its languages; everything else comes back unchanged.
class WordListTranslator : public TextTranslator {
public:
    WordListTranslator();
    TranslationOutcome translate(const QString &text, const std::optional<QString> &source,
                                 const QString &target) const override;

private:
    struct Entry {
        QHash<QString, QString> byLanguage; ///< language code → phrase, lower case
    };
    QList<Entry> m_entries;
};

} // namespace lexavo::server
