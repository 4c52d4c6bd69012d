#pragma once

#include "domain/auth_state.h"

#include <QObject>
#include <QUrl>

namespace lexavo {

/// Tells the backend that a user has just signed in or been restored. Fire and forget:
/// the answer, its status and every failure are ignored, and nothing is retried.
class LoginSync : public QObject {
    Q_OBJECT
public:
    explicit LoginSync(QUrl backendBaseUrl, QObject *parent = nullptr);

    void syncLogin(const AuthUser &user);

private:
    QUrl m_backendBaseUrl;
};

} // namespace lexavo
