#include "user_settings.h"

#include "domain/language_table.h"
#include "domain/perceived_text.h"
#include "domain/text_size.h"
#include "preference_store.h"
#include "presentation/context/context_sheet_draft.h"

#include <QJsonArray>
#include <algorithm>

namespace lexavo {

namespace {

bool readBool(const PreferenceStore &store, const QString &key, bool fallback) {
    const QJsonValue v = store.value(key);
    return v.isBool() ? v.toBool() : fallback;
}

QString readText(const PreferenceStore &store, const QString &key, const QString &fallback) {
    const QJsonValue v = store.value(key);
    return v.isString() ? v.toString() : fallback;
}

// No language tag worth keeping is longer: the length BCP 47 asks implementations to support.
constexpr qsizetype maximumLanguageCodeLength = 35;

// The picker adds each language of the table at most once; codes longer than any language tag
// and entries beyond the table's size are dropped.
std::optional<QStringList> readLanguages(PreferenceStore &store, const QString &key) {
    const QJsonValue v = store.value(key);
    if (!v.isArray())
        return std::nullopt;
    const QJsonArray stored = v.toArray();
    QStringList list;
    for (const QJsonValue &element : stored) {
        if (!element.isString())
            return std::nullopt;
        const QString code = element.toString();
        if (code.size() <= maximumLanguageCodeLength && list.size() < allLanguages().size())
            list.append(code);
    }
    if (list.size() != stored.size())
        store.replaceOutOfRange(key, QJsonArray::fromStringList(list));
    return list;
}

QString readLanguageCode(PreferenceStore &store, const QString &key, const QString &fallback) {
    const QString code = readText(store, key, fallback);
    if (code.size() <= maximumLanguageCodeLength)
        return code;
    store.replaceOutOfRange(key, fallback);
    return fallback;
}

QString readContext(PreferenceStore &store, const QString &key) {
    const QString text = readText(store, key, {});
    const int limit = ContextSheetDraft::maximumContextLength;
    // Never fewer characters than code units: only a long text needs counting.
    if (text.size() <= limit || perceivedLength(text) <= limit)
        return text;
    const QString cut = perceivedPrefix(text, limit);
    store.replaceOutOfRange(key, cut);
    return cut;
}

std::optional<double> readFontSize(PreferenceStore &store, const QString &key) {
    const QJsonValue v = store.value(key);
    if (!v.isDouble())
        return std::nullopt;
    const double size = clampedTextSize(v.toDouble());
    if (size != v.toDouble())
        store.replaceOutOfRange(key, size);
    return size;
}

} // namespace

std::optional<ColorScheme> colorSchemeFromCode(double code) {
    if (code == 1)
        return ColorScheme::Light;
    if (code == 2)
        return ColorScheme::Dark;
    return std::nullopt;
}

UserSettings::UserSettings(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store) {
    m_sortNewestFirst = readBool(store, sortNewestFirstKey, m_sortNewestFirst);
    m_transcriptionLanguages =
        readLanguages(store, transcriptionLanguagesKey).value_or(m_transcriptionLanguages);
    m_translationLanguage = readLanguageCode(store, translationLanguageKey, m_translationLanguage);
    m_customContext = readContext(store, customContextKey);
    m_translationPrompt = readText(store, translationPromptKey, m_translationPrompt);
    m_audioSource =
        audioSourceFromRaw(readText(store, audioSourceKey, {})).value_or(AudioSource::Mic);
    m_model = sttModelFromRaw(readText(store, modelKey, {})).value_or(SttModel::ZephraGen2);
    m_context =
        contextCategoryFromRaw(readText(store, contextKey, {})).value_or(ContextCategory::General);
    m_showNotepad = readBool(store, showNotepadKey, m_showNotepad);
    m_showTranslationPanel = readBool(store, showTranslationPanelKey, m_showTranslationPanel);
    m_keepHistory = readBool(store, keepHistoryKey, m_keepHistory);
    m_fontSize = readFontSize(store, fontSizeKey).value_or(m_fontSize);
    m_notepadText = readText(store, notepadTextKey, m_notepadText);
    const QJsonValue scheme = store.value(preferredColorSchemeKey);
    m_colorScheme = scheme.isDouble() ? colorSchemeFromCode(scheme.toDouble()) : std::nullopt;
}

void UserSettings::write(const QString &key, const QString &text) {
    m_store.setText(key, text);
}

void UserSettings::write(const QString &key, const QJsonValue &value) {
    m_store.setValue(key, value);
}

template<typename T, typename Stored, typename Signal>
void UserSettings::assign(T &field, const T &value, const QString &key, const Stored &stored,
                          Signal changed) {
    write(key, stored);
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void UserSettings::setSortNewestFirst(bool value) {
    assign(m_sortNewestFirst, value, sortNewestFirstKey, value,
           &UserSettings::sortNewestFirstChanged);
}

void UserSettings::setTranscriptionLanguages(const QStringList &value) {
    assign(m_transcriptionLanguages, value, transcriptionLanguagesKey,
           QJsonArray::fromStringList(value), &UserSettings::transcriptionLanguagesChanged);
}

void UserSettings::setTranslationLanguage(const QString &value) {
    assign(m_translationLanguage, value, translationLanguageKey, value,
           &UserSettings::translationLanguageChanged);
}

void UserSettings::setCustomContext(const QString &value) {
    assign(m_customContext, value, customContextKey, value, &UserSettings::customContextChanged);
}

void UserSettings::setTranslationPrompt(const QString &value) {
    assign(m_translationPrompt, value, translationPromptKey, value,
           &UserSettings::translationPromptChanged);
}

void UserSettings::setAudioSource(AudioSource value) {
    assign(m_audioSource, value, audioSourceKey, rawValue(value),
           &UserSettings::audioSourceChanged);
}

void UserSettings::setModel(SttModel value) {
    assign(m_model, value, modelKey, rawValue(value), &UserSettings::modelChanged);
}

void UserSettings::setContext(ContextCategory value) {
    assign(m_context, value, contextKey, rawValue(value), &UserSettings::contextChanged);
}

void UserSettings::setShowNotepad(bool value) {
    assign(m_showNotepad, value, showNotepadKey, value, &UserSettings::showNotepadChanged);
}

void UserSettings::setShowTranslationPanel(bool value) {
    assign(m_showTranslationPanel, value, showTranslationPanelKey, value,
           &UserSettings::showTranslationPanelChanged);
}

void UserSettings::setKeepHistory(bool value) {
    assign(m_keepHistory, value, keepHistoryKey, value, &UserSettings::keepHistoryChanged);
}

void UserSettings::stepTextSize(int direction) {
    setFontSize(steppedTextSize(m_fontSize, direction));
}

void UserSettings::setFontSize(double value) {
    assign(m_fontSize, value, fontSizeKey, value, &UserSettings::fontSizeChanged);
}

void UserSettings::setNotepadText(const QString &value) {
    assign(m_notepadText, value, notepadTextKey, value, &UserSettings::notepadTextChanged);
}

void UserSettings::setPreferredColorScheme(std::optional<ColorScheme> value) {
    assign(m_colorScheme, value, preferredColorSchemeKey, value ? int(*value) : 0,
           &UserSettings::preferredColorSchemeChanged);
}

void UserSettings::setAudioSourceRaw(const QString &raw) {
    setAudioSource(audioSourceFromRaw(raw).value_or(AudioSource::Mic));
}

void UserSettings::setModelRaw(const QString &raw) {
    setModel(sttModelFromRaw(raw).value_or(SttModel::ZephraGen2));
}

void UserSettings::setContextRaw(const QString &raw) {
    setContext(contextCategoryFromRaw(raw).value_or(ContextCategory::General));
}

void UserSettings::setPreferredColorSchemeCode(int code) {
    setPreferredColorScheme(colorSchemeFromCode(code));
}

void UserSettings::toggleColorScheme(bool systemDark) {
    setPreferredColorScheme(isDarkScheme(m_colorScheme, systemDark) ? ColorScheme::Light
                                                                    : ColorScheme::Dark);
}

bool isDarkScheme(std::optional<ColorScheme> preferred, bool systemDark) {
    return preferred ? *preferred == ColorScheme::Dark : systemDark;
}

} // namespace lexavo
