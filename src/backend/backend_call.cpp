#include "backend_call.h"

#include "domain/logging.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace lexavo {

namespace {

constexpr int tooManyRequests = 429;

// A token goes into a header line: anything that could end or extend the line is refused.
bool isSendableToken(const QString &token) {
    if (!isUsableIdToken(token))
        return false;
    for (const QChar c : token) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}

NetworkFailure cancellation() {
    // Worded as the HTTP stack words its own cancellation, and translated with it.
    return {QNetworkReply::OperationCanceledError,
            QCoreApplication::translate("QNetworkReply", "Operation canceled")};
}

// Errors below the content range are the connection's own (refused, closed, timed out,
// cancelled, TLS, proxy); they pass through as the HTTP stack worded them.
bool isConnectionError(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

BackendCall::BackendCall(QUrl url, BackendEndpoint endpoint, QByteArray body,
                         QNetworkAccessManager *network, bool retryAllowed, Millis retryWait,
                         ProviderSource providers, Done done, QObject *parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_endpoint(std::move(endpoint))
    , m_body(std::move(body))
    , m_network(network)
    , m_retryAllowed(retryAllowed)
    , m_providers(std::move(providers))
    , m_done(std::move(done)) {
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(retryWait);
    connect(&m_retryTimer, &QTimer::timeout, this, &BackendCall::beginExchange);
}

void BackendCall::start() {
    if (m_finished)
        return;
    if (!m_url.isValid()) {
        BackendOutcome outcome;
        outcome.setupFailure =
            tr("The backend address is missing or not secure (https is required).");
        finish(outcome);
        return;
    }
    beginExchange();
}

void BackendCall::cancel() {
    if (m_finished)
        return;
    if (m_reply) {
        m_reply->abort(); // reported through judge() as the stack's own cancellation
        return;
    }
    m_retryTimer.stop();
    BackendOutcome outcome;
    outcome.networkFailure = cancellation();
    finish(outcome);
}

void BackendCall::beginExchange() {
    const quint64 exchange = ++m_exchange;
    const TokenProvider provider = m_providers ? m_providers() : TokenProvider();
    if (!provider) {
        if (m_endpoint.tokenRule == BackendEndpoint::TokenRule::Required) {
            BackendOutcome outcome;
            outcome.backendError = BackendError::missingAuthenticatedUser();
            finish(outcome);
            return;
        }
        send(std::nullopt);
        return;
    }
    QPointer<BackendCall> self(this);
    provider([self, exchange](const TextResult &result) {
        if (!self || self->m_finished || exchange != self->m_exchange || self->m_reply)
            return;
        if (result.ok() && isSendableToken(result.text)) {
            self->send(result.text);
        } else if (self->m_endpoint.tokenRule == BackendEndpoint::TokenRule::WhenAvailable) {
            self->send(std::nullopt); // the backend decides whether it serves strangers
        } else {
            BackendOutcome outcome;
            if (result.ok())
                outcome.backendError = BackendError::missingAuthenticatedUser();
            else
                outcome.setupFailure = *result.error;
            self->finish(outcome);
        }
    });
}

void BackendCall::send(const std::optional<QString> &token) {
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (token)
        request.setRawHeader("Authorization", "Bearer " + token->toLatin1());
    request.setTransferTimeout(int(m_endpoint.timeout.count()));

    QNetworkReply *reply = m_network->post(request, m_body);
    reply->setParent(this); // deleting the call aborts its exchange
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { judge(reply); });
}

void BackendCall::judge(QNetworkReply *reply) {
    m_reply = nullptr;
    reply->deleteLater();

    BackendOutcome outcome;
    // The address without its query: a query may hold a key.
    const QString where = reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    if (isConnectionError(reply->error())) {
        qCWarning(lcBackend).noquote() << where << "unreachable:" << reply->errorString();
        outcome.networkFailure = NetworkFailure{reply->error(), reply->errorString()};
        finish(outcome);
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        outcome.backendError = BackendError::invalidResponse();
        finish(outcome);
        return;
    }
    outcome.status = status.toInt();
    if (outcome.status == tooManyRequests && m_retryAllowed) {
        m_retryAllowed = false;
        m_retryTimer.start();
        emit retryScheduled();
        return;
    }
    const QByteArray body = reply->readAll();
    if (outcome.status < 200 || outcome.status > 299)
        qCWarning(lcBackend).noquote() << where << "answered" << outcome.status;
    if (outcome.status < 200 || outcome.status > 299)
        outcome.backendError = BackendError::httpStatus(outcome.status, backendErrorMessage(body));
    else
        outcome.body = body;
    finish(outcome);
}

void BackendCall::finish(BackendOutcome outcome) {
    if (m_finished)
        return;
    m_finished = true;
    Done done = std::move(m_done);
    deleteLater();
    if (done)
        done(outcome); // may delete this call's owner, so nothing of `this` is touched after
}

} // namespace lexavo
