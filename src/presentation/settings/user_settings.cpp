/*
 * Keeps the workspace choices in memory and mirrors each assignment to the PreferenceStore. The
 * constructor reads every field once, through readers that replace damaged or oversized values
 * with usable ones, some of them correcting the store as well. After that the getters answer from
 * the fields alone, and the setters go through assign, which writes first and signals only a real
 * change. Raw strings and numeric codes are turned into enums before they reach the typed setters,
 * so unknown ones become the fallback choice.
 */
#include "user_settings.h"

#include "domain/language_table.h"
#include "domain/perceived_text.h"
#include "domain/text_size.h"
#include "preference_store.h"
#include "presentation/context/context_sheet_draft.h"
#include "settings_table.h"

#include <QJsonArray>
#include <algorithm>

namespace lexavo {

namespace {

// The picker adds each language of the table at most once; codes longer than any language tag
// and entries beyond the table's size are dropped.
std::optional<QStringList> readLanguages(PreferenceStore &store, const Setting &setting) {
    const QJsonValue v = store.value(setting.key());
    // No value means the caller's fallback applies; an empty stored array is a valid choice and
    // comes back as an empty list.
    if (!v.isArray())
        return std::nullopt;
    const QJsonArray stored = v.toArray();
    QStringList list;
    for (const QJsonValue &element : stored) {
        // One entry that is not a string rejects the whole list, and the store is left as it was.
        if (!element.isString())
            return std::nullopt;
        const QString code = element.toString();
        // The size is checked before each append, so the earliest acceptable entries are the ones
        // kept.
        if (code.size() <= setting.maximum && list.size() < allLanguages().size())
            list.append(code);
    }
    // Entries are only ever skipped, never altered, so differing counts mean something was
    // dropped. For "ru" followed by a 36-character code, one of two remains and the store is given
    // the shorter list.
    if (list.size() != stored.size())
        store.replaceOutOfRange(setting.key(), QJsonArray::fromStringList(list));
    return list;
}

// An overlong code is replaced as a whole, since its first 35 characters would no longer be the
// code that was stored.
QString readLanguageCode(PreferenceStore &store, const Setting &setting) {
    const QString code = readText(store, setting);
    if (code.size() <= setting.maximum)
        return code;
    const QString fallback = QString::fromLatin1(setting.fallbackText);
    store.replaceOutOfRange(setting.key(), fallback);
    return fallback;
}

// The setting needs a finite maximum, because it is converted to int here.
QString readContext(PreferenceStore &store, const Setting &setting) {
    const QString text = readText(store, setting);
    const int limit = int(setting.maximum);
    // Never fewer characters than code units: only a long text needs counting.
    if (text.size() <= limit || perceivedLength(text) <= limit)
        return text;
    // The cut uses the same measure as the test above, perceived characters rather than code
    // units, so the result may still have a size() above the limit.
    const QString cut = perceivedPrefix(text, limit);
    store.replaceOutOfRange(setting.key(), cut);
    return cut;
}

// The limits in the settings table repeat values owned by the context sheet and the text size
// scale; these checks stop the build when one side changes alone.
static_assert(setting::customContext.maximum == ContextSheetDraft::maximumContextLength);
static_assert(setting::fontSize.minimum == textSizes.front().points &&
              setting::fontSize.maximum == textSizes.back().points);

} // namespace

// The comparison is exact, so 1.5 or 7 follows the system just as 0 does.
std::optional<ColorScheme> colorSchemeFromCode(double code) {
    if (code == 1)
        return ColorScheme::Light;
    if (code == 2)
        return ColorScheme::Dark;
    return std::nullopt;
}

// Fields are set directly, not through the setters, so loading emits no change signals and writes
// only the corrections made by the readers.
UserSettings::UserSettings(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store) {
    m_sortNewestFirst = readBool(store, setting::sortNewestFirst);
    m_transcriptionLanguages =
        readLanguages(store, setting::transcriptionLanguages)
            .value_or(QStringList{setting::transcriptionLanguages.fallbackText});
    m_translationLanguage = readLanguageCode(store, setting::translationLanguage);
    m_customContext = readContext(store, setting::customContext);
    m_translationPrompt = readText(store, setting::translationPrompt);
    // Two fallbacks work here: readText covers a missing or non-text value, value_or a text that
    // names no known choice. The unknown text stays in the store until the setter is next called.
    // The model and the context below load the same way.
    m_audioSource =
        audioSourceFromRaw(readText(store, setting::audioSource)).value_or(AudioSource::Mic);
    m_model = sttModelFromRaw(readText(store, setting::model)).value_or(SttModel::ZephraGen2);
    m_context = contextCategoryFromRaw(readText(store, setting::context))
                    .value_or(ContextCategory::General);
    m_showNotepad = readBool(store, setting::showNotepad);
    m_showTranslationPanel = readBool(store, setting::showTranslationPanel);
    m_keepHistory = readBool(store, setting::keepHistory);
    m_fontSize = readNumber(store, setting::fontSize);
    m_notepadText = readText(store, setting::notepadText);
    // This setting has no limits, so an unknown code such as 7 reads as following the system
    // without being rewritten.
    m_colorScheme = colorSchemeFromCode(readNumber(store, setting::preferredColorScheme));
    m_highContrast = readBool(store, setting::highContrast);
}

// Strings take this overload, which hands the text to the store as a QString instead of wrapping
// it in a QJsonValue first.
void UserSettings::write(const Setting &setting, const QString &text) {
    writeSettingText(m_store, setting, text);
}

void UserSettings::write(const Setting &setting, const QJsonValue &value) {
    writeSetting(m_store, setting, value);
}

// `value` is the form kept in the field and `stored` the form written to the file; they differ for
// enums and lists. The type of `stored` selects the write overload. No limits are applied here:
// those belong to loading.
template<typename T, typename Stored, typename Signal>
void UserSettings::assign(T &field, const T &value, const Setting &setting, const Stored &stored,
                          Signal changed) {
    write(setting, stored);
    if (field == value)
        return;
    // The field is updated before the signal, so a slot that calls the getter sees the new value.
    field = value;
    emit(this->*changed)();
}

void UserSettings::setSortNewestFirst(bool value) {
    assign(m_sortNewestFirst, value, setting::sortNewestFirst, value,
           &UserSettings::sortNewestFirstChanged);
}

void UserSettings::setTranscriptionLanguages(const QStringList &value) {
    assign(m_transcriptionLanguages, value, setting::transcriptionLanguages,
           QJsonArray::fromStringList(value), &UserSettings::transcriptionLanguagesChanged);
}

void UserSettings::setTranslationLanguage(const QString &value) {
    assign(m_translationLanguage, value, setting::translationLanguage, value,
           &UserSettings::translationLanguageChanged);
}

void UserSettings::setCustomContext(const QString &value) {
    assign(m_customContext, value, setting::customContext, value,
           &UserSettings::customContextChanged);
}

void UserSettings::setTranslationPrompt(const QString &value) {
    assign(m_translationPrompt, value, setting::translationPrompt, value,
           &UserSettings::translationPromptChanged);
}

void UserSettings::setAudioSource(AudioSource value) {
    assign(m_audioSource, value, setting::audioSource, rawValue(value),
           &UserSettings::audioSourceChanged);
}

void UserSettings::setModel(SttModel value) {
    assign(m_model, value, setting::model, rawValue(value), &UserSettings::modelChanged);
}

void UserSettings::setContext(ContextCategory value) {
    assign(m_context, value, setting::context, rawValue(value), &UserSettings::contextChanged);
}

void UserSettings::setShowNotepad(bool value) {
    assign(m_showNotepad, value, setting::showNotepad, value, &UserSettings::showNotepadChanged);
}

void UserSettings::setShowTranslationPanel(bool value) {
    assign(m_showTranslationPanel, value, setting::showTranslationPanel, value,
           &UserSettings::showTranslationPanelChanged);
}

void UserSettings::setKeepHistory(bool value) {
    assign(m_keepHistory, value, setting::keepHistory, value, &UserSettings::keepHistoryChanged);
}

// At either end of the scale the size stays the same, so it is written again but no signal
// follows.
void UserSettings::stepTextSize(int direction) {
    setFontSize(steppedTextSize(m_fontSize, direction));
}

void UserSettings::setFontSize(double value) {
    assign(m_fontSize, value, setting::fontSize, value, &UserSettings::fontSizeChanged);
}

void UserSettings::setNotepadText(const QString &value) {
    assign(m_notepadText, value, setting::notepadText, value, &UserSettings::notepadTextChanged);
}

void UserSettings::setPreferredColorScheme(std::optional<ColorScheme> value) {
    // No choice is stored as 0, which colorSchemeFromCode turns back into no choice on loading.
    assign(m_colorScheme, value, setting::preferredColorScheme, value ? int(*value) : 0,
           &UserSettings::preferredColorSchemeChanged);
}

void UserSettings::setHighContrast(bool value) {
    assign(m_highContrast, value, setting::highContrast, value, &UserSettings::highContrastChanged);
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

// Codes other than 1 and 2 become no choice, so 7 is stored as 0.
void UserSettings::setPreferredColorSchemeCode(int code) {
    setPreferredColorScheme(colorSchemeFromCode(code));
}

// Starts from the scheme actually shown: with no choice made and a dark system, the result is an
// explicit Light. Toggling never returns to following the system; that takes
// setPreferredColorScheme with no value, or code 0.
void UserSettings::toggleColorScheme(bool systemDark) {
    setPreferredColorScheme(isDarkScheme(m_colorScheme, systemDark) ? ColorScheme::Light
                                                                    : ColorScheme::Dark);
}

bool isDarkScheme(std::optional<ColorScheme> preferred, bool systemDark) {
    return preferred ? *preferred == ColorScheme::Dark : systemDark;
}

} // namespace lexavo
