#pragma once

#include <QSet>
#include <QString>
#include <optional>

namespace lexavo::server {

/// Decides whether an ID token presented by a client is acceptable.
class TokenVerifier {
public:
    virtual ~TokenVerifier() = default;
    /// The identity behind the token, or nothing when the token must be refused.
    virtual std::optional<QString> verify(const QString &idToken) const = 0;
};

/// Accepts exactly the tokens it was given; the identity of a token is the token itself.
class AcceptedTokensVerifier : public TokenVerifier {
public:
    explicit AcceptedTokensVerifier(QSet<QString> tokens)
        : m_tokens(std::move(tokens)) {}
    std::optional<QString> verify(const QString &idToken) const override {
        if (idToken.isEmpty() || !m_tokens.contains(idToken))
            return std::nullopt;
        return idToken;
    }

private:
    QSet<QString> m_tokens;
};

} // namespace lexavo::server
