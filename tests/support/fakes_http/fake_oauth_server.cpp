#include "fake_oauth_server.h"

#include <QCryptographicHash>
#include <QJsonDocument>

namespace {

constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QHttpServerResponse tokenError(const QString &error, const QString &description) {
    const QJsonObject body{{"error", error}, {"error_description", description}};
    return jsonResponse(QJsonDocument(body).toJson(QJsonDocument::Compact), 400);
}

QHttpServerResponse redirect(QUrl target, const QList<QPair<QString, QString>> &items) {
    QUrlQuery query;
    for (const auto &[key, value] : items)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    target.setQuery(query);
    QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
    response.setHeader("Location", target.toEncoded());
    return response;
}

} // namespace

FakeOAuthServer::FakeOAuthServer() {
    http.setHandler([this](const RecordedRequest &request) {
        if (request.path == authorizationUrl().path())
            return authorize(request);
        if (request.path == tokenUrl().path() && request.method == "POST")
            return token(request);
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    });
}

QString FakeOAuthServer::unsignedJwt(const QJsonObject &claims) {
    const QByteArray header = QByteArray(R"({"alg":"none","typ":"JWT"})").toBase64(base64url);
    const QByteArray payload =
        QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(base64url);
    return QString::fromLatin1(header + '.' + payload + '.');
}

QHttpServerResponse FakeOAuthServer::authorize(const RecordedRequest &request) {
    Authorization authorization;
    authorization.query = request.query;
    authorization.challenge =
        request.query.queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded);
    authorization.redirectUri =
        request.query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    authorizations.append(authorization);
    const QString state = request.query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    if (!denyWith.isEmpty())
        return redirect(QUrl(authorization.redirectUri), {{"error", denyWith}, {"state", state}});
    m_pending.insert(code, authorization);
    return redirect(QUrl(authorization.redirectUri), {{"code", code}, {"state", state}});
}

QHttpServerResponse FakeOAuthServer::token(const RecordedRequest &request) {
    const QUrlQuery form = request.form();
    auto value = [&form](const char *key) {
        return form.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    const QString receivedCode = value("code");
    if (value("grant_type") != QLatin1String("authorization_code") ||
        !m_pending.contains(receivedCode)) {
        lastTokenError = QStringLiteral("unknown code: ") + receivedCode;
        return tokenError(QStringLiteral("invalid_grant"), QStringLiteral("Malformed auth code."));
    }
    const Authorization authorization = m_pending.take(receivedCode);
    if (value("redirect_uri") != authorization.redirectUri) {
        lastTokenError = QStringLiteral("redirect_uri mismatch");
        return tokenError(QStringLiteral("redirect_uri_mismatch"), QStringLiteral("Bad redirect."));
    }
    const QByteArray challenge =
        QCryptographicHash::hash(value("code_verifier").toLatin1(), QCryptographicHash::Sha256)
            .toBase64(base64url);
    if (authorization.challenge.isEmpty() ||
        QString::fromLatin1(challenge) != authorization.challenge) {
        lastTokenError = QStringLiteral("code_verifier does not match the challenge");
        return tokenError(QStringLiteral("invalid_grant"),
                          QStringLiteral("Invalid code verifier."));
    }
    ++tokensIssued;
    QJsonObject body{{"access_token", "ya29.fake-access-token"},
                     {"expires_in", 3599},
                     {"token_type", "Bearer"},
                     {"scope", "openid email profile"}};
    if (includeIdToken)
        body.insert(QStringLiteral("id_token"), unsignedJwt(claims));
    return jsonResponse(QJsonDocument(body).toJson(QJsonDocument::Compact));
}
