#pragma once

#include <QByteArray>

namespace lexavo {

/// A proof key for one authorisation code exchange (RFC 7636, method S256).
struct Pkce {
    QByteArray verifier;  ///< 43 characters of base64url from 32 random bytes
    QByteArray challenge; ///< base64url(SHA-256(verifier)), no padding

    static Pkce generate();
    static QByteArray challengeFor(const QByteArray &verifier);
};

} // namespace lexavo
