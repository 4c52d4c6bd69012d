#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

class UserSettings;

/// Private copies of the custom context and the translation prompt while the context sheet
/// is open. The settings change only on `save`; every other way out drops the drafts.
class ContextSheetDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/settings/user_settings.h")
    Q_PROPERTY(
        lexavo::UserSettings *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(
        QString draftContext READ draftContext WRITE setDraftContext NOTIFY draftContextChanged)
    Q_PROPERTY(QString draftPrompt READ draftPrompt WRITE setDraftPrompt NOTIFY draftPromptChanged)
    /// User-perceived characters of the context draft.
    Q_PROPERTY(int contextLength READ contextLength NOTIFY draftContextChanged)
    Q_PROPERTY(int contextLimit READ contextLimit CONSTANT)
    Q_PROPERTY(QString counterText READ counterText NOTIFY draftContextChanged)
    /// The counter turns red above the limit; it can only be seen for the moment before the cut.
    Q_PROPERTY(bool isOverLimit READ isOverLimit NOTIFY draftContextChanged)
    /// The selected speech model's display name in capitals; follows the model while open.
    Q_PROPERTY(QString modelTag READ modelTag NOTIFY modelTagChanged)
    /// Whether sessions are recognised on this computer rather than through a speech service.
    Q_PROPERTY(bool recognisesHere READ recognisesHere WRITE setRecognisesHere NOTIFY
                   recognisesHereChanged)
    Q_PROPERTY(bool sessionRunning READ sessionRunning WRITE setSessionRunning NOTIFY
                   sessionRunningChanged)
    /// One line on what the current way of recognising does with the terms.
    Q_PROPERTY(QString termsNote READ termsNote NOTIFY recognisesHereChanged)
    /// What becomes of the translation prompt.
    Q_PROPERTY(QString promptNote READ promptNote NOTIFY recognisesHereChanged)
    /// While a session runs, that what is saved applies from the next one; empty otherwise.
    Q_PROPERTY(QString savingNote READ savingNote NOTIFY sessionRunningChanged)

public:
    static constexpr int maximumContextLength = 300;

    explicit ContextSheetDraft(QObject *parent = nullptr);
    explicit ContextSheetDraft(UserSettings *settings, QObject *parent = nullptr);

    UserSettings *settings() const { return m_settings; }
    void setSettings(UserSettings *settings);
    QString draftContext() const { return m_draftContext; }
    /// Text beyond the limit is cut back to its first 300 user-perceived characters at once.
    void setDraftContext(const QString &text);
    QString draftPrompt() const { return m_draftPrompt; }
    void setDraftPrompt(const QString &text);

    int contextLength() const { return m_contextLength; }
    int contextLimit() const { return maximumContextLength; }
    QString counterText() const;
    bool isOverLimit() const { return m_contextLength > maximumContextLength; }
    QString modelTag() const;
    bool recognisesHere() const { return m_recognisesHere; }
    void setRecognisesHere(bool here);
    bool sessionRunning() const { return m_sessionRunning; }
    void setSessionRunning(bool running);
    QString termsNote() const;
    QString promptNote() const;
    QString savingNote() const;

    /// Loads the drafts from the settings, as when the sheet is shown.
    Q_INVOKABLE void load();
    /// Writes both drafts unchanged (an empty prompt stays empty) and closes.
    Q_INVOKABLE void save();
    /// The close button, Cancel and the backdrop: nothing is written.
    Q_INVOKABLE void cancel();

signals:
    void settingsChanged();
    void draftContextChanged();
    void draftPromptChanged();
    void modelTagChanged();
    void recognisesHereChanged();
    void sessionRunningChanged();
    /// The sheet is done, saved or not; whoever shows it hides it.
    void closed();

private:
    QPointer<UserSettings> m_settings;
    QMetaObject::Connection m_modelConnection;
    QString m_draftContext;
    QString m_draftPrompt;
    int m_contextLength = 0;
    bool m_recognisesHere = false;
    bool m_sessionRunning = false;
};

} // namespace lexavo
