#pragma once

#include "domain/choices.h"

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace lexavo {

class PreferenceStore;
struct Setting;

enum class ColorScheme { Light = 1, Dark = 2 };

/// The stored code of a scheme: 1 light, 2 dark, anything else follows the system.
std::optional<ColorScheme> colorSchemeFromCode(double code);
/// Whether the window is dark: the user's explicit choice, else the desktop's own preference.
bool isDarkScheme(std::optional<ColorScheme> preferred, bool systemDark);

/// The user's persisted choices for the workspace (their keys, defaults and limits are in
/// `setting::`). Loaded once at construction; every assignment
/// writes its key to the store at once, even when the value did not change. A stored value
/// beyond anything the app itself produces (more languages than the table has, a code or a
/// context longer than allowed, a text size off the scale) is cut back on loading, and the
/// store says so.
class UserSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Settings belong to a TranscriptionViewModel.")
    Q_PROPERTY(bool sortNewestFirst READ sortNewestFirst WRITE setSortNewestFirst NOTIFY
                   sortNewestFirstChanged)
    Q_PROPERTY(QStringList transcriptionLanguages READ transcriptionLanguages WRITE
                   setTranscriptionLanguages NOTIFY transcriptionLanguagesChanged)
    Q_PROPERTY(QString translationLanguage READ translationLanguage WRITE setTranslationLanguage
                   NOTIFY translationLanguageChanged)
    Q_PROPERTY(
        QString customContext READ customContext WRITE setCustomContext NOTIFY customContextChanged)
    Q_PROPERTY(QString translationPrompt READ translationPrompt WRITE setTranslationPrompt NOTIFY
                   translationPromptChanged)
    Q_PROPERTY(
        QString audioSource READ audioSourceRaw WRITE setAudioSourceRaw NOTIFY audioSourceChanged)
    Q_PROPERTY(QString model READ modelRaw WRITE setModelRaw NOTIFY modelChanged)
    Q_PROPERTY(QString context READ contextRaw WRITE setContextRaw NOTIFY contextChanged)
    Q_PROPERTY(bool showNotepad READ showNotepad WRITE setShowNotepad NOTIFY showNotepadChanged)
    Q_PROPERTY(bool showTranslationPanel READ showTranslationPanel WRITE setShowTranslationPanel
                   NOTIFY showTranslationPanelChanged)
    /// Sessions are kept in the history as they happen.
    Q_PROPERTY(bool keepHistory READ keepHistory WRITE setKeepHistory NOTIFY keepHistoryChanged)
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QString notepadText READ notepadText WRITE setNotepadText NOTIFY notepadTextChanged)
    /// 0 follows the system, 1 light, 2 dark.
    Q_PROPERTY(int preferredColorScheme READ preferredColorSchemeCode WRITE
                   setPreferredColorSchemeCode NOTIFY preferredColorSchemeChanged)
    /// The high-contrast variant of whichever scheme is shown.
    Q_PROPERTY(bool highContrast READ highContrast WRITE setHighContrast NOTIFY highContrastChanged)

public:
    explicit UserSettings(PreferenceStore &store, QObject *parent = nullptr);

    bool sortNewestFirst() const { return m_sortNewestFirst; }
    QStringList transcriptionLanguages() const { return m_transcriptionLanguages; }
    QString translationLanguage() const { return m_translationLanguage; }
    QString customContext() const { return m_customContext; }
    QString translationPrompt() const { return m_translationPrompt; }
    AudioSource audioSource() const { return m_audioSource; }
    SttModel model() const { return m_model; }
    ContextCategory context() const { return m_context; }
    bool showNotepad() const { return m_showNotepad; }
    bool showTranslationPanel() const { return m_showTranslationPanel; }
    bool keepHistory() const { return m_keepHistory; }
    double fontSize() const { return m_fontSize; }
    QString notepadText() const { return m_notepadText; }
    std::optional<ColorScheme> preferredColorScheme() const { return m_colorScheme; }
    bool highContrast() const { return m_highContrast; }

    QString audioSourceRaw() const { return rawValue(m_audioSource); }
    QString modelRaw() const { return rawValue(m_model); }
    QString contextRaw() const { return rawValue(m_context); }
    int preferredColorSchemeCode() const { return m_colorScheme ? int(*m_colorScheme) : 0; }

    void setSortNewestFirst(bool value);
    void setTranscriptionLanguages(const QStringList &value);
    void setTranslationLanguage(const QString &value);
    void setCustomContext(const QString &value);
    void setTranslationPrompt(const QString &value);
    void setAudioSource(AudioSource value);
    void setModel(SttModel value);
    void setContext(ContextCategory value);
    void setShowNotepad(bool value);
    void setShowTranslationPanel(bool value);
    void setKeepHistory(bool value);
    void setFontSize(double value);
    /// One step of the offered text sizes up (+1) or down (-1), stopping at either end.
    Q_INVOKABLE void stepTextSize(int direction);
    void setNotepadText(const QString &value);
    void setPreferredColorScheme(std::optional<ColorScheme> value);
    void setHighContrast(bool value);

    // QML writes the raw forms; unknown raw values fall back as loading does.
    void setAudioSourceRaw(const QString &raw);
    void setModelRaw(const QString &raw);
    void setContextRaw(const QString &raw);
    /// The theme command: an explicit choice of the scheme opposite to the one shown now.
    Q_INVOKABLE void toggleColorScheme(bool systemDark);
    void setPreferredColorSchemeCode(int code);

signals:
    void sortNewestFirstChanged();
    void transcriptionLanguagesChanged();
    void translationLanguageChanged();
    void customContextChanged();
    void translationPromptChanged();
    void audioSourceChanged();
    void modelChanged();
    void contextChanged();
    void showNotepadChanged();
    void showTranslationPanelChanged();
    void keepHistoryChanged();
    void fontSizeChanged();
    void notepadTextChanged();
    void preferredColorSchemeChanged();
    void highContrastChanged();

private:
    template<typename T, typename Stored, typename Signal>
    void assign(T &field, const T &value, const Setting &setting, const Stored &stored,
                Signal changed);
    void write(const Setting &setting, const QString &text);
    void write(const Setting &setting, const QJsonValue &value);

    PreferenceStore &m_store;
    bool m_sortNewestFirst = false;
    QStringList m_transcriptionLanguages{QStringLiteral("ru")};
    QString m_translationLanguage = QStringLiteral("ES");
    QString m_customContext;
    QString m_translationPrompt;
    AudioSource m_audioSource = AudioSource::Mic;
    SttModel m_model = SttModel::ZephraGen2;
    ContextCategory m_context = ContextCategory::General;
    bool m_showNotepad = false;
    bool m_showTranslationPanel = true;
    bool m_keepHistory = true;
    double m_fontSize = 16;
    bool m_highContrast = false;
    QString m_notepadText;
    std::optional<ColorScheme> m_colorScheme;
};

} // namespace lexavo
