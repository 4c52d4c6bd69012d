#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace lexavo::server {

/// A compact JWS split into its parts; nothing in it is trusted yet.
struct Jwt {
    QJsonObject header;
    QJsonObject payload;
    QByteArray signingInput; ///< "<header>.<payload>" as received, what the signature covers
    QByteArray signature;    ///< decoded; empty for unsigned tokens
};

/// Splits and decodes a token: exactly three dot-separated base64url parts, the first two JSON
/// objects. Anything else is nothing.
std::optional<Jwt> parseJwt(const QString &token);

} // namespace lexavo::server
