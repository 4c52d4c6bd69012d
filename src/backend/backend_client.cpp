/*
 * Builds a BackendCall for each POST and queues its start. The URL and retry wait are fixed at
 * that moment, while the token provider is looked up anew for each exchange.
 */
#include "backend_client.h"

#include "backend_url.h"

#include <QJsonDocument>

namespace lexavo {

BackendClient::BackendClient(const QUrl &baseUrl, QNetworkAccessManager *network,
                             Millis rateLimitRetry, QObject *parent)
    : QObject(parent)
    , m_baseUrl(acceptableBackendOrigin(baseUrl))
    , m_network(network)
    , m_rateLimitRetry(rateLimitRetry) {}

void BackendClient::setBaseUrl(const QUrl &baseUrl) {
    m_baseUrl = acceptableBackendOrigin(baseUrl);
}

BackendCall *BackendClient::post(const BackendEndpoint &endpoint, const QJsonObject &body,
                                 bool retryAllowed, BackendCall::Done done) {
    // An unacceptable origin leaves an empty URL, which start() reports as a setup failure through
    // the usual callback.
    const QUrl url = m_baseUrl.isValid() ? endpointURL(m_baseUrl, endpoint.path) : QUrl();
    auto *call = new BackendCall(
        url, endpoint, QJsonDocument(body).toJson(QJsonDocument::Compact), m_network, retryAllowed,
        m_rateLimitRetry, [this] { return m_tokenProvider; }, std::move(done), this);
    // Started from the event loop so that no answer ever arrives inside the caller's call.
    QMetaObject::invokeMethod(call, &BackendCall::start, Qt::QueuedConnection);
    // The call deletes itself once finished, so the pointer must not be kept past the callback.
    return call;
}

} // namespace lexavo
