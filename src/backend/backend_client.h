#pragma once

#include "backend_call.h"

#include <QJsonObject>
#include <QObject>
#include <QUrl>

namespace lexavo {

/// JSON POST calls to the backend's API. Calls die with the client, quietly.
class BackendClient : public QObject {
    Q_OBJECT
public:
    /// `baseUrl` is narrowed to an acceptable origin; an unacceptable one fails every call.
    /// Requests go through `network`, which outlives the client.
    BackendClient(const QUrl &baseUrl, QNetworkAccessManager *network, Millis rateLimitRetry,
                  QObject *parent = nullptr);

    /// Asked once per exchange; replacing it leaves calls in flight alone until they retry.
    void setTokenProvider(TokenProvider provider) { m_tokenProvider = std::move(provider); }
    const QUrl &baseUrl() const { return m_baseUrl; }
    /// For calls started from now on; narrowed like the first.
    void setBaseUrl(const QUrl &baseUrl);

    /// Starts a call; `done` runs once, later, on this thread, unless the client is gone.
    BackendCall *post(const BackendEndpoint &endpoint, const QJsonObject &body, bool retryAllowed,
                      BackendCall::Done done);

private:
    QUrl m_baseUrl;
    QNetworkAccessManager *m_network;
    Millis m_rateLimitRetry;
    TokenProvider m_tokenProvider;
};

} // namespace lexavo
