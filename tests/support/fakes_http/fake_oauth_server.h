#pragma once

#include "loopback_http_server.h"

#include <QHash>
#include <QJsonObject>

/// Google's authorisation and token endpoints as a desktop app sees them, on loopback. It
/// checks what Google checks: redirect URI, client, and the PKCE verifier against the
/// challenge of the authorisation request.
class FakeOAuthServer {
public:
    FakeOAuthServer();

    QUrl authorizationUrl() const { return http.url(QStringLiteral("/o/oauth2/v2/auth")); }
    QUrl tokenUrl() const { return http.url(QStringLiteral("/token")); }

    // What the next authorisation hands out.
    QString code = QStringLiteral("4/0AeaYSHB/x7-code");
    QJsonObject claims{{"sub", "google-sub-1"},
                       {"email", "ada@example.com"},
                       {"name", "Ada Lovelace"},
                       {"picture", "https://example.com/ada.png"}};
    bool includeIdToken = true;
    QString denyWith; ///< an OAuth error code sent back instead of a code, e.g. access_denied

    struct Authorization {
        QUrlQuery query;
        QString challenge;
        QString redirectUri;
    };
    QList<Authorization> authorizations;
    int tokensIssued = 0;
    QString lastTokenError;

    LoopbackHttpServer http;

    /// An unsigned JWT ("alg": "none"), which the Firebase Auth emulator accepts as a Google
    /// ID token.
    static QString unsignedJwt(const QJsonObject &claims);

private:
    QHttpServerResponse authorize(const RecordedRequest &request);
    QHttpServerResponse token(const RecordedRequest &request);

    QHash<QString, Authorization> m_pending; ///< by code
};
