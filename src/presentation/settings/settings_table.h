#pragma once

#include <QJsonValue>
#include <QLatin1String>
#include <QString>
#include <array>
#include <limits>

namespace lexavo {

class PreferenceStore;

/// What a stored setting holds in the settings file.
enum class SettingType { Bool, Number, Text, TextList };

/// One stored setting: its key in the settings file, its type, the value used when the file
/// has none (or one of another type), and the limits a stored value is brought within. For a
/// number the limits bound its value; for a text (or each text of a list) they bound its
/// length in characters.
struct Setting {
    static constexpr double unbounded = std::numeric_limits<double>::infinity();

    const char *name;
    SettingType type;
    double fallback = 0; ///< for a Bool, nonzero is true
    const char *fallbackText = "";
    double minimum = -unbounded;
    double maximum = unbounded;
    /// A value cut back on loading is written back and the store says settings were cut back;
    /// otherwise the reader quietly uses the bounded value.
    bool reportsCutBack = false;

    QString key() const { return QLatin1String(name); }
};

/// Every setting the app stores, in one place. Places and sizes of panes and of the overlay
/// are bounded by the screens there are when they are read, so their limits are not here.
namespace setting {

// The user's choices for the workspace (UserSettings).
inline constexpr Setting sortNewestFirst{"settings.sortNewestFirst", SettingType::Bool, 0};
/// At most one of each language of the table, each code no longer than the language tags
/// BCP 47 asks implementations to support.
inline constexpr Setting transcriptionLanguages{.name = "settings.transcriptionLanguages",
                                                .type = SettingType::TextList,
                                                .fallbackText = "ru",
                                                .maximum = 35,
                                                .reportsCutBack = true};
inline constexpr Setting translationLanguage{.name = "settings.translationLanguage",
                                             .type = SettingType::Text,
                                             .fallbackText = "ES",
                                             .maximum = 35,
                                             .reportsCutBack = true};
/// Its length counts characters as the reader perceives them.
inline constexpr Setting customContext{.name = "settings.customContext",
                                       .type = SettingType::Text,
                                       .maximum = 300,
                                       .reportsCutBack = true};
inline constexpr Setting translationPrompt{"settings.translationPrompt", SettingType::Text};
// The raw values of the choices; an unknown one reads as the fallback.
inline constexpr Setting audioSource{
    .name = "settings.audioSource", .type = SettingType::Text, .fallbackText = "mic"};
// The chosen audio devices by their stable names (empty: the desktop's default), and what the
// user read for each, to name it while it is not connected.
inline constexpr Setting audioInput{"audio.input", SettingType::Text};
inline constexpr Setting audioInputLabel{"audio.inputLabel", SettingType::Text};
inline constexpr Setting audioOutput{"audio.output", SettingType::Text};
inline constexpr Setting audioOutputLabel{"audio.outputLabel", SettingType::Text};
inline constexpr Setting model{
    .name = "settings.model", .type = SettingType::Text, .fallbackText = "zephraGen2"};
inline constexpr Setting context{
    .name = "settings.context", .type = SettingType::Text, .fallbackText = "general"};
inline constexpr Setting showNotepad{"settings.showNotepad", SettingType::Bool, 0};
inline constexpr Setting showTranslationPanel{"settings.showTranslationPanel", SettingType::Bool,
                                              1};
inline constexpr Setting keepHistory{"settings.keepHistory", SettingType::Bool, 1};
/// The panes' text size in points, between the smallest and the largest offered.
inline constexpr Setting fontSize{.name = "settings.fontSize",
                                  .type = SettingType::Number,
                                  .fallback = 16,
                                  .minimum = 14,
                                  .maximum = 44,
                                  .reportsCutBack = true};
inline constexpr Setting notepadText{"settings.notepadText", SettingType::Text};
/// 0 follows the system, 1 light, 2 dark; any other number follows the system too.
inline constexpr Setting preferredColorScheme{"settings.preferredColorScheme", SettingType::Number,
                                              0};
inline constexpr Setting highContrast{"settings.highContrast", SettingType::Bool, 0};

// The caption overlay (CaptionOverlaySettings).
inline constexpr Setting overlayLocked{"overlay.locked", SettingType::Bool, 0};
inline constexpr Setting overlayShowsTranslation{"overlay.showsTranslation", SettingType::Bool, 0};
inline constexpr Setting overlayLines{.name = "overlay.lines",
                                      .type = SettingType::Number,
                                      .fallback = 2,
                                      .minimum = 1,
                                      .maximum = 3};
/// Brought to the nearest offered size.
inline constexpr Setting overlayFontSize{.name = "overlay.fontSize",
                                         .type = SettingType::Number,
                                         .fallback = 26,
                                         .minimum = 18,
                                         .maximum = 72};
// Its place and size fall back to the bottom centre of the screens.
inline constexpr Setting overlayX{"overlay.x", SettingType::Number};
inline constexpr Setting overlayY{"overlay.y", SettingType::Number};
inline constexpr Setting overlayWidth{"overlay.width", SettingType::Number};
inline constexpr Setting overlayHeight{"overlay.height", SettingType::Number};

// The workspace's layout (WorkspaceLayoutSettings): offsets from each pane's anchor.
inline constexpr Setting sidebarVisible{"ui.sidebarVisible", SettingType::Bool, 1};
inline constexpr Setting notesOffsetX{"ui.notesOffset.x", SettingType::Number, -42};
inline constexpr Setting notesOffsetY{"ui.notesOffset.y", SettingType::Number, 78};
inline constexpr Setting notesWidth{"ui.notesSize.width", SettingType::Number, 360};
inline constexpr Setting notesHeight{"ui.notesSize.height", SettingType::Number, 440};
inline constexpr Setting dictionaryOffsetX{"ui.dictionaryOffset.x", SettingType::Number, -430};
inline constexpr Setting dictionaryOffsetY{"ui.dictionaryOffset.y", SettingType::Number, 78};

// The account (DesktopApplication): whether "On this computer" was the last way in.
inline constexpr Setting onThisComputer{"account.onThisComputer", SettingType::Bool, 0};
/// How speech is recognised there: "thisComputer", or "speechService" with the user's key
/// (which is kept in the keyring, never here).
inline constexpr Setting speechRecognition{
    .name = "speech.recognition", .type = SettingType::Text, .fallbackText = "thisComputer"};
/// The interface language (InterfaceLanguage): the code of a catalogue the program carries
/// ("de", "pt_BR"), "en", or empty to follow the desktop. Read once, at start.
inline constexpr Setting interfaceLanguage{
    .name = "app.interfaceLanguage", .type = SettingType::Text, .maximum = 35};

inline constexpr std::array all{&sortNewestFirst,
                                &transcriptionLanguages,
                                &translationLanguage,
                                &customContext,
                                &translationPrompt,
                                &audioSource,
                                &audioInput,
                                &audioInputLabel,
                                &audioOutput,
                                &audioOutputLabel,
                                &model,
                                &context,
                                &showNotepad,
                                &showTranslationPanel,
                                &keepHistory,
                                &fontSize,
                                &notepadText,
                                &preferredColorScheme,
                                &highContrast,
                                &overlayLocked,
                                &overlayShowsTranslation,
                                &overlayLines,
                                &overlayFontSize,
                                &overlayX,
                                &overlayY,
                                &overlayWidth,
                                &overlayHeight,
                                &sidebarVisible,
                                &notesOffsetX,
                                &notesOffsetY,
                                &notesWidth,
                                &notesHeight,
                                &dictionaryOffsetX,
                                &dictionaryOffsetY,
                                &onThisComputer,
                                &speechRecognition,
                                &interfaceLanguage};

} // namespace setting

// Typed reading. A missing value, or one of another type, yields the setting's fallback.

bool readBool(const PreferenceStore &store, const Setting &setting);
QString readText(const PreferenceStore &store, const Setting &setting);
/// A finite stored number held within the setting's limits; cut back as `reportsCutBack` says.
double readNumber(PreferenceStore &store, const Setting &setting);
/// The same with a fallback and limits known only when reading (the screens' extent).
double readNumber(const PreferenceStore &store, const Setting &setting, double fallback,
                  double minimum = -Setting::unbounded, double maximum = Setting::unbounded);
/// A whole number within the setting's (finite) limits: bounded while still a double, since
/// any number may be stored and one beyond int's range has no int to become.
int readInt(const PreferenceStore &store, const Setting &setting);

/// Stores a value under the setting's key.
void writeSetting(PreferenceStore &store, const Setting &setting, const QJsonValue &value);
void writeSettingText(PreferenceStore &store, const Setting &setting, const QString &text);

} // namespace lexavo
