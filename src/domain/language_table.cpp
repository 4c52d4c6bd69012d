#include "language_table.h"

#include <QHashFunctions>

namespace lexavo {

size_t qHash(const LanguageOption &option, size_t seed) noexcept {
    return qHashMulti(seed, option.code, option.name);
}

const QList<LanguageOption> &allLanguages() {
    static const QList<LanguageOption> table{
        {"af", "Afrikaans"}, {"sq", "Albanian"},    {"am", "Amharic"},    {"ar", "Arabic"},
        {"hy", "Armenian"},  {"az", "Azerbaijani"}, {"eu", "Basque"},     {"be", "Belarusian"},
        {"bn", "Bengali"},   {"bs", "Bosnian"},     {"bg", "Bulgarian"},  {"ca", "Catalan"},
        {"zh", "Chinese"},   {"hr", "Croatian"},    {"cs", "Czech"},      {"da", "Danish"},
        {"nl", "Dutch"},     {"en", "English"},     {"et", "Estonian"},   {"fi", "Finnish"},
        {"fr", "French"},    {"gl", "Galician"},    {"ka", "Georgian"},   {"de", "German"},
        {"el", "Greek"},     {"gu", "Gujarati"},    {"he", "Hebrew"},     {"hi", "Hindi"},
        {"hu", "Hungarian"}, {"is", "Icelandic"},   {"id", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"},  {"kn", "Kannada"},     {"kk", "Kazakh"},     {"ko", "Korean"},
        {"lv", "Latvian"},   {"lt", "Lithuanian"},  {"mk", "Macedonian"}, {"ms", "Malay"},
        {"ml", "Malayalam"}, {"mr", "Marathi"},     {"mn", "Mongolian"},  {"no", "Norwegian"},
        {"fa", "Persian"},   {"pl", "Polish"},      {"pt", "Portuguese"}, {"pa", "Punjabi"},
        {"ro", "Romanian"},  {"ru", "Russian"},     {"sr", "Serbian"},    {"sk", "Slovak"},
        {"sl", "Slovenian"}, {"es", "Spanish"},     {"sw", "Swahili"},    {"sv", "Swedish"},
        {"ta", "Tamil"},     {"te", "Telugu"},      {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"}, {"ur", "Urdu"},        {"uz", "Uzbek"},      {"vi", "Vietnamese"},
        {"cy", "Welsh"},
    };
    return table;
}

std::optional<LanguageOption> lookupLanguage(const QString &code) {
    const QString wanted = code.toLower();
    for (const LanguageOption &option : allLanguages()) {
        if (option.code == wanted)
            return option;
    }
    return std::nullopt;
}

} // namespace lexavo
