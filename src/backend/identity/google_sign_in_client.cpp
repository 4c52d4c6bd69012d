#include "google_sign_in_client.h"

#include "domain/logging.h"
#include "domain/network_address.h"
#include "identity_texts.h"
#include "pkce.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QTimer>
#include <QUrlQuery>

namespace lexavo {

namespace {

using Stage = QAbstractOAuth::Stage;

QString browserFailure() {
    return QCoreApplication::translate("lexavo::GoogleSignInClient",
                                       "Could not open a web browser for Google sign-in.");
}

QString insecureEndpoints() {
    return QCoreApplication::translate(
        "lexavo::GoogleSignInClient",
        "Sign-in is not set up safely: its addresses must use https. Please contact support.");
}

QString callbackFailure() {
    return QCoreApplication::translate(
        "lexavo::GoogleSignInClient",
        "Could not open the local address that Google sign-in returns to.");
}

QString signInFailed(const QString &why) {
    return QCoreApplication::translate("lexavo::GoogleSignInClient", "Google sign-in failed: %1")
        .arg(why);
}

// RFC 6749 error answers of the token endpoint: {"error": ..., "error_description": ...}.
QString tokenErrorText(const QByteArray &body, const QString &networkError) {
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QString description = object.value(QLatin1String("error_description")).toString();
    const QString error = object.value(QLatin1String("error")).toString();
    if (!description.isEmpty())
        return signInFailed(description);
    if (!error.isEmpty())
        return signInFailed(error);
    return signInFailed(networkError);
}

void addProofKey(const Pkce &pkce, Stage stage, QMultiMap<QString, QVariant> *parameters) {
    if (stage == Stage::RequestingAuthorization) {
        parameters->insert(QStringLiteral("code_challenge"), pkce.challenge);
        parameters->insert(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    } else if (stage == Stage::RequestingAccessToken) {
        // Qt percent-encodes the code here and then again when it builds the form body, so a
        // code holding "/" would reach the server as "%2F"; hand it over decoded instead.
        const QString key = QStringLiteral("code");
        const QByteArray code = parameters->value(key).toByteArray();
        parameters->replace(key, QUrl::fromPercentEncoding(code));
        parameters->insert(QStringLiteral("code_verifier"), pkce.verifier);
    }
}

} // namespace

GoogleSignInClient::GoogleSignInClient(UrlOpener &opener, QObject *parent)
    : QObject(parent)
    , m_opener(opener) {}

GoogleSignInClient::~GoogleSignInClient() {
    // Nobody is left to hear about the flow; drop it without a callback.
    m_done = nullptr;
    delete m_flow;
}

void GoogleSignInClient::signIn(ResultCallback done) {
    if (m_flow)
        finish(std::nullopt, identityTexts::signInSuperseded());
    m_done = std::move(done);
    // The authorisation code, the PKCE verifier and the tokens travel to these addresses.
    if (!isSecureOrLoopback(m_config.authorizationUrl) || !isSecureOrLoopback(m_config.tokenUrl)) {
        finish(std::nullopt, insecureEndpoints());
        return;
    }

    auto *flow = new QOAuth2AuthorizationCodeFlow(this);
    m_flow = flow;
    flow->setNetworkAccessManager(new QNetworkAccessManager(flow));
    // The port-only constructor would listen on every interface; the browser is on this machine.
    auto *handler = new QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, flow);
    if (!handler->isListening()) {
        finish(std::nullopt, callbackFailure());
        return;
    }
    handler->setCallbackText(tr("Lexavo sign-in is complete. You can close this tab."));
    flow->setReplyHandler(handler);
    flow->setAuthorizationUrl(m_config.authorizationUrl);
    flow->setAccessTokenUrl(m_config.tokenUrl);
    flow->setClientIdentifier(m_config.clientId);
    if (!m_config.clientSecret.isEmpty())
        flow->setClientIdentifierSharedKey(m_config.clientSecret);
    flow->setScope(QStringLiteral("openid email profile"));
    const Pkce pkce = Pkce::generate();
    flow->setModifyParametersFunction(
        [pkce](Stage stage, QMultiMap<QString, QVariant> *parameters) {
            addProofKey(pkce, stage, parameters);
        });

    connect(flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl &url) {
        // Without a browser nothing would ever come back: say so at once.
        if (!m_opener.open(url))
            finish(std::nullopt, browserFailure());
    });
    connect(flow, &QAbstractOAuth::granted, this, [this, flow] {
        GoogleSignInResult result;
        const QString idToken = flow->extraTokens().value(QStringLiteral("id_token")).toString();
        if (!idToken.isEmpty())
            result.idToken = idToken;
        result.accessToken = flow->token();
        finish(result, {});
    });
    connect(flow, &QAbstractOAuth2::error, this,
            [this](const QString &error, const QString &description, const QUrl &) {
                if (error == QLatin1String("access_denied"))
                    finish(std::nullopt, identityTexts::signInCancelled());
                else
                    finish(std::nullopt, signInFailed(description.isEmpty() ? error : description));
            });
    watchTokenRequests(flow);

    auto *timeout = new QTimer(flow);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, this,
            [this] { finish(std::nullopt, identityTexts::signInTimedOut()); });
    timeout->start(m_config.flowTimeout);

    flow->grant();
}

void GoogleSignInClient::cancel() {
    if (m_flow)
        finish(std::nullopt, identityTexts::signInCancelled());
}

void GoogleSignInClient::watchTokenRequests(QOAuth2AuthorizationCodeFlow *flow) {
    // Qt reports a refused token request only as a log line; watch the exchange ourselves so
    // that the sign-in ends with the server's reason instead of waiting for the time-out.
    const QUrl tokenUrl = m_config.tokenUrl;
    connect(flow->networkAccessManager(), &QNetworkAccessManager::finished, this,
            [this, tokenUrl](QNetworkReply *reply) {
                if (reply->url().adjusted(QUrl::RemoveQuery) !=
                    tokenUrl.adjusted(QUrl::RemoveQuery))
                    return;
                if (reply->error() == QNetworkReply::NoError)
                    return;
                const QByteArray body = reply->peek(64 * 1024);
                const QString text = tokenErrorText(body, reply->errorString());
                qCWarning(lcIdentity).noquote() << "sign-in refused by the token endpoint:" << text;
                QTimer::singleShot(0, this, [this, text] {
                    if (m_flow)
                        finish(std::nullopt, text);
                });
            });
}

void GoogleSignInClient::finish(const std::optional<GoogleSignInResult> &result,
                                const QString &error) {
    if (QOAuth2AuthorizationCodeFlow *flow = m_flow) {
        m_flow.clear();
        flow->disconnect(this);
        flow->deleteLater();
    }
    if (ResultCallback done = std::exchange(m_done, nullptr))
        done(result, error);
}

void GoogleSignInClient::handleOpenedUrl(const QUrl &url) {
    auto *handler =
        m_flow ? qobject_cast<QOAuthHttpServerReplyHandler *>(m_flow->replyHandler()) : nullptr;
    if (!handler || url.scheme() != QLatin1String("http") ||
        url.host() != QLatin1String("127.0.0.1") || url.port() != handler->port())
        return;
    // The same road the browser's own request takes: the handler's query decoding, then the
    // flow's state check.
    QVariantMap values;
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems();
    for (const auto &[key, value] : items)
        values.insert(key, value);
    emit handler->callbackReceived(values);
}

} // namespace lexavo
