#include "login_sync.h"

#include "backend/backend_client.h"

#include <QJsonObject>

namespace lexavo {

LoginSync::LoginSync(QUrl backendBaseUrl, QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_backendBaseUrl(std::move(backendBaseUrl))
    , m_network(network) {}

void LoginSync::syncLogin(const AuthUser &user) {
    if (!isUsableIdToken(user.idToken))
        return;
    // The token of the sign-in itself, not a refreshed one: the backend hears of that identity.
    auto *client = new BackendClient(m_backendBaseUrl, m_network, Millis(0), this);
    const QString token = user.idToken;
    client->setTokenProvider([token](TextCallback done) { done(TextResult::success(token)); });
    const QJsonObject body{{"email", user.email}, {"uid", user.uid}};
    client->post(BackendEndpoint::loginSync(), body, false,
                 [client](const BackendOutcome &) { client->deleteLater(); });
}

} // namespace lexavo
