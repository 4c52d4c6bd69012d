#pragma once

#include "domain/auth_state.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace lexavo {

class ChoiceList;
class UserSettings;

/// The sidebar's own state and rules: the account header, the choice lists, the theme switch
/// and the audio-source rows. Which of its popovers is open is the workspace's
/// `OpenSurfaces`.
class SidebarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/settings/user_settings.h")
    Q_MOC_INCLUDE("presentation/sidebar/choice_list.h")
    Q_PROPERTY(
        lexavo::UserSettings *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    /// The sign-in state holder: the header shows its user, log-out signs it out.
    Q_PROPERTY(lexavo::AuthStateHolder *auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountChanged)
    Q_PROPERTY(QString accountInitial READ accountInitial NOTIFY accountChanged)
    /// Under the name: "On this computer" for the computer's own user, else nothing.
    Q_PROPERTY(QString accountDetail READ accountDetail NOTIFY accountChanged)

    Q_PROPERTY(lexavo::ChoiceList *modelChoices READ modelChoices CONSTANT)
    Q_PROPERTY(lexavo::ChoiceList *contextChoices READ contextChoices CONSTANT)
    Q_PROPERTY(lexavo::ChoiceList *textSizeChoices READ textSizeChoices CONSTANT)
    /// The audio-source rows; the selected row is the highlighted one.
    Q_PROPERTY(lexavo::ChoiceList *audioSourceChoices READ audioSourceChoices CONSTANT)

    /// The window's own scheme, used while no preference is stored.
    Q_PROPERTY(bool systemIsDark READ systemIsDark WRITE setSystemIsDark NOTIFY themeChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY themeChanged)
    Q_PROPERTY(QString themeTitle READ themeTitle NOTIFY themeChanged)
    Q_PROPERTY(QString themeIcon READ themeIcon NOTIFY themeChanged)

public:
    explicit SidebarModel(QObject *parent = nullptr);

    /// The header's name: the display name, else the e-mail's first non-empty piece before
    /// an "@", else "User".
    static QString displayNameFor(const std::optional<AuthUser> &user);
    /// The first user-perceived character, upper-cased; "U" for an empty name.
    static QString initialFor(const QString &name);

    UserSettings *settings() const { return m_settings; }
    void setSettings(UserSettings *settings);
    AuthStateHolder *auth() const { return m_auth; }
    void setAuth(AuthStateHolder *auth);
    QString accountName() const { return m_accountName; }
    QString accountInitial() const { return initialFor(m_accountName); }
    QString accountDetail() const { return m_accountDetail; }

    ChoiceList *modelChoices() const { return m_modelChoices; }
    ChoiceList *contextChoices() const { return m_contextChoices; }
    ChoiceList *textSizeChoices() const { return m_textSizeChoices; }
    ChoiceList *audioSourceChoices() const { return m_audioSourceChoices; }

    bool systemIsDark() const { return m_systemIsDark; }
    void setSystemIsDark(bool dark);
    bool isDark() const;
    QString themeTitle() const;
    QString themeIcon() const;

    void refreshAccount();
    /// Stores the opposite of the scheme in effect; it never goes back to following the system.
    Q_INVOKABLE void toggleTheme();
    /// Signs out through the holder's `signOut()`; without a holder nothing happens.
    Q_INVOKABLE void logOut();

signals:
    void settingsChanged();
    void authChanged();
    void accountChanged();
    void themeChanged();

private:
    QPointer<UserSettings> m_settings;
    QList<QMetaObject::Connection> m_settingsConnections;
    QPointer<AuthStateHolder> m_auth;
    QString m_accountName = tr("User");
    QString m_accountDetail;
    bool m_systemIsDark = false;
    ChoiceList *m_modelChoices;
    ChoiceList *m_contextChoices;
    ChoiceList *m_textSizeChoices;
    ChoiceList *m_audioSourceChoices;
};

} // namespace lexavo
