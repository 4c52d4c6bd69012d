/*
 * Looks up a whole phrase in a fixed table that the constructor turns into one hash per meaning,
 * keyed by language code. Lookups only read those entries, so several threads can run them at
 * once. A phrase or target language that is not in the table yields the original text as a
 * success, not a failure.
 */
#include "word_list_translator.h"

namespace lexavo::server {

namespace {

// One row per meaning, one column per language.
const QStringList languages{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"),
                            QStringLiteral("fr"), QStringLiteral("ru")};

// Columns follow the order of `languages`, and a row needs all of them, since the constructor
// pairs them by index. Phrases must be lower case or the lookup cannot match them.
const QList<QStringList> rows{
    {QStringLiteral("hello"), QStringLiteral("hola"), QStringLiteral("hallo"),
     QStringLiteral("bonjour"), QStringLiteral("привет")},
    {QStringLiteral("goodbye"), QStringLiteral("adiós"), QStringLiteral("auf wiedersehen"),
     QStringLiteral("au revoir"), QStringLiteral("до свидания")},
    {QStringLiteral("thank you"), QStringLiteral("gracias"), QStringLiteral("danke"),
     QStringLiteral("merci"), QStringLiteral("спасибо")},
    {QStringLiteral("cat"), QStringLiteral("gato"), QStringLiteral("katze"), QStringLiteral("chat"),
     QStringLiteral("кошка")},
    {QStringLiteral("dog"), QStringLiteral("perro"), QStringLiteral("hund"),
     QStringLiteral("chien"), QStringLiteral("собака")},
    {QStringLiteral("water"), QStringLiteral("agua"), QStringLiteral("wasser"),
     QStringLiteral("eau"), QStringLiteral("вода")},
    {QStringLiteral("good morning"), QStringLiteral("buenos días"), QStringLiteral("guten morgen"),
     QStringLiteral("bonjour"), QStringLiteral("доброе утро")},
};

} // namespace

WordListTranslator::WordListTranslator() {
    for (const QStringList &row : rows) {
        Entry entry;
        for (qsizetype i = 0; i < languages.size(); ++i)
            entry.byLanguage.insert(languages[i], row[i]);
        m_entries.append(entry);
    }
}

TranslationOutcome WordListTranslator::translate(const QString &text,
                                                 const std::optional<QString> &source,
                                                 const QString &target) const {
    const QString phrase = text.trimmed().toLower();
    for (const Entry &entry : m_entries) {
        const auto translation = entry.byLanguage.constFind(target);
        if (translation == entry.byLanguage.cend())
            return TranslationOutcome::success(text); // a language the list does not speak
        // Without a source, a match in any language counts. The first matching row wins: "bonjour"
        // to "en" gives "hello", not "good morning".
        const bool known = source ? entry.byLanguage.value(*source) == phrase
                                  : entry.byLanguage.values().contains(phrase);
        if (known)
            return TranslationOutcome::success(*translation);
    }
    // Returned as it came, with its own case and surrounding spaces, not as the normalised phrase.
    return TranslationOutcome::success(text);
}

} // namespace lexavo::server
