#include "profile_service.h"

#include "profile_listener.h"

namespace lexavo {

ProfileService::ProfileService(FirestoreEndpoint endpoint, TokenProvider idTokens,
                               QNetworkAccessManager *network, Millis pollInterval, QObject *parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
    , m_idTokens(std::move(idTokens))
    , m_network(network)
    , m_pollInterval(pollInterval) {}

// The listener is this object's child, so it ends with the service: a watch nobody can stop
// any more would keep reading the document with the user's token.
ProfileService::~ProfileService() = default;

void ProfileService::startListening(const QString &uid,
                                    std::function<void(const UserProfile &)> onChange) {
    stopListening();
    const QUrl document = m_endpoint.documentUrl(QStringLiteral("users"), uid);
    if (!document.isValid())
        return;
    m_listener = new ProfileListener(document, m_idTokens, m_network, m_pollInterval,
                                     std::move(onChange), this);
    m_listener->start();
}

void ProfileService::stopListening() {
    delete m_listener;
}

} // namespace lexavo
