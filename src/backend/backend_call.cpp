/*
 * Carries one POST from the token request to a single outcome. beginExchange() asks the provider
 * for a token, send() posts the body, and judge() turns the reply into a result or starts the
 * retry timer, which leads back to beginExchange(). Early failures and cancellation also end in
 * finish(), which runs the callback and schedules the object's deletion.
 */
#include "backend_call.h"

#include "http_exchange.h"

#include <QCoreApplication>

namespace lexavo {

namespace {

constexpr int tooManyRequests = 429;

NetworkFailure cancellation() {
    // Worded as the HTTP stack words its own cancellation, and translated with it.
    return {QNetworkReply::OperationCanceledError,
            QCoreApplication::translate("QNetworkReply", "Operation canceled")};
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
    // cancel() may have finished the call before a queued start arrives.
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
    // No request is out: the call has not started, waits for a token or waits to retry. Stopping
    // the timer prevents the retry, and a late token is turned away by m_finished.
    m_retryTimer.stop();
    BackendOutcome outcome;
    outcome.networkFailure = cancellation();
    finish(outcome);
}

void BackendCall::beginExchange() {
    // Ties a token answer to its exchange: one asked for in exchange 1 is ignored once the retry
    // has made this 2.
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
        // The provider may answer after the call is deleted or finished. The m_reply test drops a
        // second answer while the request is out, which would otherwise post the body twice.
        if (!self || self->m_finished || exchange != self->m_exchange || self->m_reply)
            return;
        if (result.ok() && isSendableToken(result.text)) {
            self->send(result.text);
        } else if (self->m_endpoint.tokenRule == BackendEndpoint::TokenRule::WhenAvailable) {
            self->send(std::nullopt); // the backend decides whether it serves strangers
        } else {
            // A token is required here: an unsendable one is reported as a missing user, a
            // provider's failure with its own error.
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
    HttpRequest request;
    request.url = m_url;
    request.method = HttpRequest::Method::Post;
    request.body = m_body;
    request.bearerToken = token;
    request.timeout = m_endpoint.timeout;
    if (m_retryAllowed)
        request.expectedStatuses = {tooManyRequests}; // waited out, not yet a failure
    // Deleting the call aborts its exchange.
    m_reply = sendHttp(*m_network, request, this, [this](const HttpReply &reply) { judge(reply); });
}

void BackendCall::judge(const HttpReply &reply) {
    // Cleared first, so that cancel() during the retry wait takes the timer branch.
    m_reply = nullptr;
    BackendOutcome outcome;
    // The connection's own failures pass through as the HTTP stack worded them.
    if (reply.isConnectionFailure()) {
        outcome.networkFailure = NetworkFailure{reply.error, reply.errorString};
        finish(outcome);
        return;
    }
    if (reply.status == 0) {
        outcome.backendError = BackendError::invalidResponse();
        finish(outcome);
        return;
    }
    outcome.status = reply.status;
    // The first 429 uses up the permission and waits; a second one, or a first without permission,
    // falls through and ends as an HTTP error.
    if (outcome.status == tooManyRequests && m_retryAllowed) {
        m_retryAllowed = false;
        m_retryTimer.start();
        emit retryScheduled();
        return;
    }
    if (reply.isSuccess())
        outcome.body = reply.body;
    else
        outcome.backendError =
            BackendError::httpStatus(outcome.status, backendErrorMessage(reply.body));
    finish(outcome);
}

void BackendCall::finish(BackendOutcome outcome) {
    if (m_finished)
        return;
    m_finished = true;
    // With m_finished already set, a callback that calls cancel() returns at once. The deletion is
    // deferred because this can run inside the object's own timer or reply handling.
    Done done = std::move(m_done);
    deleteLater();
    if (done)
        done(outcome); // may delete this call's owner, so nothing of `this` is touched after
}

} // namespace lexavo
