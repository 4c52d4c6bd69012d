#include "dictionary_panel_rules.h"

namespace lexavo {

bool DictionaryPanelRules::canTranslate(const QString &text, bool isTranslating) {
    return !isTranslating && !text.trimmed().isEmpty();
}

QString DictionaryPanelRules::sourceLanguageLabel(const QStringList &transcriptionLanguages) {
    return transcriptionLanguages.isEmpty() ? QStringLiteral("RU")
                                            : transcriptionLanguages.first().toUpper();
}

QString DictionaryPanelRules::targetLanguageLabel(const QString &translationLanguage) {
    return translationLanguage.toUpper();
}

} // namespace lexavo
