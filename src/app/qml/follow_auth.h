#pragma once

#include "backend/identity/auth_service.h"

#include <QPointer>

namespace lexavo {

/// Points `followed` at `auth` and moves `receiver`'s `onStateChanged` from the old service's
/// state changes to the new one's. False when it already followed `auth`.
template<typename Receiver>
bool followAuthService(QPointer<AuthService> &followed, AuthService *auth, Receiver *receiver,
                       void (Receiver::*onStateChanged)()) {
    if (followed == auth)
        return false;
    if (followed)
        QObject::disconnect(followed, nullptr, receiver, nullptr);
    followed = auth;
    if (followed)
        QObject::connect(followed, &AuthService::stateChanged, receiver, onStateChanged);
    return true;
}

} // namespace lexavo
