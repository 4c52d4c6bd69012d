#pragma once

#include "domain/timing.h"
#include "domain/url_opener.h"

#include <QOAuth2AuthorizationCodeFlow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace lexavo {

struct GoogleSignInConfig {
    QString clientId;
    QString clientSecret; ///< Google's desktop clients have one; it is not confidential
    QUrl authorizationUrl{QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")};
    QUrl tokenUrl{QStringLiteral("https://oauth2.googleapis.com/token")};
    /// A browser tab the user closed sends nothing back; the flow gives up after this.
    Millis flowTimeout{5 * 60 * 1000};
};

struct GoogleSignInResult {
    std::optional<QString> idToken;
    QString accessToken;
};

/// Google sign-in for a desktop application: the OAuth 2.0 authorisation code flow in the
/// system browser, redirected to a one-shot server on 127.0.0.1, with `state` and PKCE (S256).
/// `opener` must outlive the client.
class GoogleSignInClient : public QObject {
    Q_OBJECT
public:
    explicit GoogleSignInClient(UrlOpener &opener, QObject *parent = nullptr);
    ~GoogleSignInClient() override;

    void setConfiguration(const GoogleSignInConfig &config) { m_config = config; }
    const GoogleSignInConfig &configuration() const { return m_config; }

    /// The error is the user-facing description; empty on success.
    using ResultCallback =
        std::function<void(const std::optional<GoogleSignInResult> &result, const QString &error)>;
    /// Runs one interactive sign-in; a sign-in still running is ended as superseded.
    void signIn(ResultCallback done);
    /// Ends a running sign-in as cancelled by the user.
    void cancel();
    /// Forgets the running flow; Google tokens are never kept beyond one sign-in.
    void signOut() { cancel(); }
    bool isSigningIn() const { return bool(m_flow); }
    /// A URL the desktop asked the application to open. Only the running flow's own loopback
    /// redirect has an effect, and the flow still checks its state; anything else is ignored.
    void handleOpenedUrl(const QUrl &url);

private:
    void finish(const std::optional<GoogleSignInResult> &result, const QString &error);
    void watchTokenRequests(QOAuth2AuthorizationCodeFlow *flow);

    UrlOpener &m_opener;
    GoogleSignInConfig m_config;
    QPointer<QOAuth2AuthorizationCodeFlow> m_flow;
    ResultCallback m_done;
};

} // namespace lexavo
