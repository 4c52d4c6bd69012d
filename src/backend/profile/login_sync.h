#pragma once

#include "domain/auth_state.h"

#include <QObject>
#include <QUrl>

class QNetworkAccessManager;

namespace lexavo {

/// Tells the backend that a user has just signed in or been restored. Fire and forget:
/// the answer, its status and every failure are ignored, and nothing is retried.
class LoginSync : public QObject {
    Q_OBJECT
public:
    LoginSync(QUrl backendBaseUrl, QNetworkAccessManager *network, QObject *parent = nullptr);

    void syncLogin(const AuthUser &user);

private:
    QUrl m_backendBaseUrl;
    QNetworkAccessManager *m_network;
};

} // namespace lexavo
