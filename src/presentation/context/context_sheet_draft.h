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
    /// The sheet is done, saved or not; whoever shows it hides it.
    void closed();

private:
    QPointer<UserSettings> m_settings;
    QMetaObject::Connection m_modelConnection;
    QString m_draftContext;
    QString m_draftPrompt;
    int m_contextLength = 0;
};

} // namespace lexavo
