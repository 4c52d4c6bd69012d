#include "session_settings.h"
#include "preference_store.h"

#include <QJsonArray>

namespace lexavo {

namespace {

bool readBool(const PreferenceStore &store, const QString &key, bool fallback)
{
    const QJsonValue v = store.value(key);
    return v.isBool() ? v.toBool() : fallback;
}

QString readText(const PreferenceStore &store, const QString &key, const QString &fallback)
{
    const QJsonValue v = store.value(key);
    return v.isString() ? v.toString() : fallback;
}

std::optional<QStringList> readTextList(const PreferenceStore &store, const QString &key)
{
    const QJsonValue v = store.value(key);
    if (!v.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue &element : v.toArray()) {
        if (!element.isString())
            return std::nullopt;
        list.append(element.toString());
    }
    return list;
}

std::optional<ColorScheme> colorSchemeFromCode(double code)
{
    if (code == 1)
        return ColorScheme::Light;
    if (code == 2)
        return ColorScheme::Dark;
    return std::nullopt;
}

} // namespace

SessionSettings::SessionSettings(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    m_sortNewestFirst = readBool(store, sortNewestFirstKey, m_sortNewestFirst);
    m_transcriptionLanguages =
        readTextList(store, transcriptionLanguagesKey).value_or(m_transcriptionLanguages);
    m_translationLanguage = readText(store, translationLanguageKey, m_translationLanguage);
    m_customContext = readText(store, customContextKey, m_customContext);
    m_translationPrompt = readText(store, translationPromptKey, m_translationPrompt);
    m_audioSource = audioSourceFromRaw(readText(store, audioSourceKey, {})).value_or(AudioSource::Mic);
    m_model = sttModelFromRaw(readText(store, modelKey, {})).value_or(SttModel::ZephraGen2);
    m_context =
        contextCategoryFromRaw(readText(store, contextKey, {})).value_or(ContextCategory::General);
    m_showNotepad = readBool(store, showNotepadKey, m_showNotepad);
    m_showTranslationPanel = readBool(store, showTranslationPanelKey, m_showTranslationPanel);
    const QJsonValue size = store.value(fontSizeKey);
    if (size.isDouble())
        m_fontSize = size.toDouble();
    m_notepadText = readText(store, notepadTextKey, m_notepadText);
    const QJsonValue scheme = store.value(preferredColorSchemeKey);
    m_colorScheme = scheme.isDouble() ? colorSchemeFromCode(scheme.toDouble()) : std::nullopt;
}

template<typename T, typename Signal>
void SessionSettings::assign(T &field, const T &value, const QString &key,
                             const QJsonValue &stored, Signal changed)
{
    m_store.setValue(key, stored);
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void SessionSettings::setSortNewestFirst(bool value)
{
    assign(m_sortNewestFirst, value, sortNewestFirstKey, value,
           &SessionSettings::sortNewestFirstChanged);
}

void SessionSettings::setTranscriptionLanguages(const QStringList &value)
{
    assign(m_transcriptionLanguages, value, transcriptionLanguagesKey,
           QJsonArray::fromStringList(value), &SessionSettings::transcriptionLanguagesChanged);
}

void SessionSettings::setTranslationLanguage(const QString &value)
{
    assign(m_translationLanguage, value, translationLanguageKey, value,
           &SessionSettings::translationLanguageChanged);
}

void SessionSettings::setCustomContext(const QString &value)
{
    assign(m_customContext, value, customContextKey, value, &SessionSettings::customContextChanged);
}

void SessionSettings::setTranslationPrompt(const QString &value)
{
    assign(m_translationPrompt, value, translationPromptKey, value,
           &SessionSettings::translationPromptChanged);
}

void SessionSettings::setAudioSource(AudioSource value)
{
    assign(m_audioSource, value, audioSourceKey, rawValue(value),
           &SessionSettings::audioSourceChanged);
}

void SessionSettings::setModel(SttModel value)
{
    assign(m_model, value, modelKey, rawValue(value), &SessionSettings::modelChanged);
}

void SessionSettings::setContext(ContextCategory value)
{
    assign(m_context, value, contextKey, rawValue(value), &SessionSettings::contextChanged);
}

void SessionSettings::setShowNotepad(bool value)
{
    assign(m_showNotepad, value, showNotepadKey, value, &SessionSettings::showNotepadChanged);
}

void SessionSettings::setShowTranslationPanel(bool value)
{
    assign(m_showTranslationPanel, value, showTranslationPanelKey, value,
           &SessionSettings::showTranslationPanelChanged);
}

void SessionSettings::setFontSize(double value)
{
    assign(m_fontSize, value, fontSizeKey, value, &SessionSettings::fontSizeChanged);
}

void SessionSettings::setNotepadText(const QString &value)
{
    assign(m_notepadText, value, notepadTextKey, value, &SessionSettings::notepadTextChanged);
}

void SessionSettings::setPreferredColorScheme(std::optional<ColorScheme> value)
{
    assign(m_colorScheme, value, preferredColorSchemeKey, value ? int(*value) : 0,
           &SessionSettings::preferredColorSchemeChanged);
}

void SessionSettings::setAudioSourceRaw(const QString &raw)
{
    setAudioSource(audioSourceFromRaw(raw).value_or(AudioSource::Mic));
}

void SessionSettings::setModelRaw(const QString &raw)
{
    setModel(sttModelFromRaw(raw).value_or(SttModel::ZephraGen2));
}

void SessionSettings::setContextRaw(const QString &raw)
{
    setContext(contextCategoryFromRaw(raw).value_or(ContextCategory::General));
}

void SessionSettings::setPreferredColorSchemeCode(int code)
{
    setPreferredColorScheme(colorSchemeFromCode(code));
}

} // namespace lexavo
