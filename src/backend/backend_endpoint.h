#pragma once

#include "domain/timing.h"

#include <QString>

namespace lexavo {

/// One path of the backend's API with the rules every call to it follows.
struct BackendEndpoint {
    enum class TokenRule {
        /// Sent with the bearer token when the provider yields one, without it otherwise.
        WhenAvailable,
        /// Not sent at all without a token.
        Required,
    };

    QString path;
    Millis timeout;
    TokenRule tokenRule;

    static BackendEndpoint translate() {
        return {QStringLiteral("/api/translate/"), Millis(20000), TokenRule::WhenAvailable};
    }
    static BackendEndpoint loginSync() {
        return {QStringLiteral("/auth/login-sync/"), Millis(60000), TokenRule::Required};
    }
};

} // namespace lexavo
