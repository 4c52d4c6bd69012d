/*
 * Works out the dictionary pane's labels and whether a lookup may start, purely from the arguments
 * passed in. The source label is taken from the chip labels, so both share one fallback for an
 * empty language list.
 */
#include "dictionary_panel_rules.h"

namespace lexavo {

bool DictionaryPanelRules::canTranslate(const QString &text, bool isTranslating) {
    return !isTranslating && !text.trimmed().isEmpty();
}

QStringList DictionaryPanelRules::languageChipLabels(const QStringList &transcriptionLanguages) {
    // Thanks to this fallback the returned list is never empty, which sourceLanguageLabel relies
    // on when it takes the first entry.
    if (transcriptionLanguages.isEmpty())
        return {QStringLiteral("RU")};
    QStringList labels;
    labels.reserve(transcriptionLanguages.size());
    for (const QString &code : transcriptionLanguages)
        labels.append(code.toUpper());
    return labels;
}

QString DictionaryPanelRules::sourceLanguageLabel(const QStringList &transcriptionLanguages) {
    return languageChipLabels(transcriptionLanguages).first();
}

QString DictionaryPanelRules::targetLanguageLabel(const QString &translationLanguage) {
    return translationLanguage.toUpper();
}

QStringList DictionaryPanelRules::directionLabels(const QStringList &transcriptionLanguages,
                                                  const QString &translationLanguage,
                                                  const QVariant &result) {
    // An undefined result converts to an empty map, and the labels then come from the session's
    // languages.
    const QVariantMap shown = result.toMap();
    if (!shown.isEmpty())
        return {shown.value(QStringLiteral("sourceLanguage")).toString().toUpper(),
                shown.value(QStringLiteral("targetLanguage")).toString().toUpper()};
    return {sourceLanguageLabel(transcriptionLanguages), targetLanguageLabel(translationLanguage)};
}

} // namespace lexavo
