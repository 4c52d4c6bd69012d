#include "sidebar_model.h"

#include "choice_list.h"
#include "domain/perceived_text.h"
#include "presentation/settings/user_settings.h"

#include <QMetaMethod>

namespace lexavo {

SidebarModel::SidebarModel(QObject *parent)
    : QObject(parent)
    , m_modelChoices(new ChoiceList(ChoiceList::Kind::Model, nullptr, this))
    , m_contextChoices(new ChoiceList(ChoiceList::Kind::Context, nullptr, this))
    , m_textSizeChoices(new ChoiceList(ChoiceList::Kind::TextSize, nullptr, this))
    , m_audioSourceChoices(new ChoiceList(ChoiceList::Kind::AudioSource, nullptr, this)) {}

QString SidebarModel::displayNameFor(const std::optional<AuthUser> &user) {
    if (!user)
        return tr("User");
    if (user->displayName && !user->displayName->isEmpty())
        return *user->displayName;
    const QStringList pieces = user->email.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? tr("User") : pieces.first();
}

QString SidebarModel::initialFor(const QString &name) {
    return name.isEmpty() ? QStringLiteral("U") : perceivedPrefix(name, 1).toUpper();
}

void SidebarModel::setSettings(UserSettings *settings) {
    if (settings == m_settings)
        return;
    for (const auto &connection : std::as_const(m_settingsConnections))
        disconnect(connection);
    m_settingsConnections.clear();
    m_settings = settings;
    if (settings) {
        m_settingsConnections << connect(settings, &UserSettings::preferredColorSchemeChanged, this,
                                         &SidebarModel::themeChanged);
    }
    for (ChoiceList *list :
         {m_modelChoices, m_contextChoices, m_textSizeChoices, m_audioSourceChoices})
        list->setSettings(settings);
    emit settingsChanged();
    emit themeChanged();
}

void SidebarModel::setAuth(AuthStateHolder *auth) {
    if (auth == m_auth)
        return;
    if (m_auth)
        disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    if (m_auth)
        connect(m_auth, &AuthStateHolder::stateChanged, this, &SidebarModel::refreshAccount);
    emit authChanged();
    refreshAccount();
}

void SidebarModel::refreshAccount() {
    const std::optional<AuthUser> user = m_auth ? m_auth->signedInUser() : std::nullopt;
    const QString name = displayNameFor(user);
    const QString detail = user && user->onThisComputer ? tr("On this computer") : QString();
    if (name == m_accountName && detail == m_accountDetail)
        return;
    m_accountName = name;
    m_accountDetail = detail;
    emit accountChanged();
}

void SidebarModel::setSystemIsDark(bool dark) {
    if (dark == m_systemIsDark)
        return;
    m_systemIsDark = dark;
    emit themeChanged();
}

bool SidebarModel::isDark() const {
    return isDarkScheme(m_settings ? m_settings->preferredColorScheme() : std::nullopt,
                        m_systemIsDark);
}

QString SidebarModel::themeTitle() const {
    return isDark() ? tr("Light Theme") : tr("Dark Theme");
}

QString SidebarModel::themeIcon() const {
    return isDark() ? QStringLiteral("sun.max") : QStringLiteral("moon");
}

void SidebarModel::toggleTheme() {
    if (m_settings)
        m_settings->toggleColorScheme(m_systemIsDark);
}

void SidebarModel::logOut() {
    if (m_auth)
        m_auth->signOut();
}

} // namespace lexavo
