#pragma once

#include "google_service_info.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace lexavo {

/// The four ways to reach support; texts as deployed, made into links where they are used.
struct SupportContacts {
    Q_GADGET
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString bookingPage MEMBER bookingPage)
    Q_PROPERTY(QString communityChat MEMBER communityChat)
    Q_PROPERTY(QString email MEMBER email)

public:
    QString phone;         ///< a tel: link
    QString bookingPage;   ///< https page to book a call
    QString communityChat; ///< https invitation to the chat group
    QString email;         ///< shown and copied, never opened

    bool operator==(const SupportContacts &) const = default;
};

/// Where this installation's services live. Read once at start-up, never from constants:
/// "GoogleService-Info.plist" and "deployment.json" beside the executable or in the per-user
/// config folder, then the environment's overrides. Missing parts stay empty and the features
/// that need them fail with their own message.
class DeploymentConfig {
public:
    /// Reads the default places and the process environment:
    /// LEXAVO_GOOGLE_SERVICE_INFO (plist path), LEXAVO_DEPLOYMENT_CONFIG (JSON path),
    /// LEXAVO_BACKEND_URL (e.g. https://api.example), LEXAVO_UPDATE_FEED_URL,
    /// LEXAVO_SPEECH_SERVICE_URL.
    static DeploymentConfig fromEnvironment();
    /// The same from the given folders, searched in order, and environment.
    static DeploymentConfig load(const QStringList &folders, const QProcessEnvironment &env);
    static QStringList defaultSearchFolders();

    QUrl backendUrl() const { return m_backendUrl; }
    const GoogleServiceInfo &firebase() const { return m_firebase; }
    /// Google's desktop OAuth clients have a "secret" that is not secret; empty when none.
    QString oauthClientSecret() const { return m_oauthClientSecret; }
    /// Empty unless the deployment names other authorisation or token endpoints than Google's.
    QUrl oauthAuthorizationUrl() const { return m_oauthAuthorizationUrl; }
    QUrl oauthTokenUrl() const { return m_oauthTokenUrl; }
    QUrl updateFeedUrl() const { return m_updateFeedUrl; }
    /// The cloud speech service's socket, for the user's own key "On this computer": the
    /// service's public address unless the deployment names another ("speechServiceUrl").
    QUrl speechServiceUrl() const { return m_speechServiceUrl; }
    const SupportContacts &support() const { return m_support; }

private:
    QUrl m_backendUrl;
    GoogleServiceInfo m_firebase;
    QString m_oauthClientSecret;
    QUrl m_oauthAuthorizationUrl;
    QUrl m_oauthTokenUrl;
    QUrl m_updateFeedUrl;
    QUrl m_speechServiceUrl;
    SupportContacts m_support;
};

} // namespace lexavo
