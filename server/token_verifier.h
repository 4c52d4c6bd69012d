#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lexavo::server {

/// Receives the identity behind a token, or nothing when it is refused.
using VerifyCallback = std::function<void(std::optional<QString>)>;

/// Decides whether an ID token presented by a client is acceptable.
class TokenVerifier {
public:
    virtual ~TokenVerifier() = default;
    /// The identity behind the token, or nothing when the token must be refused. Answers from
    /// what the verifier already holds; a verifier that must fetch something first refuses here.
    virtual std::optional<QString> verify(const QString &idToken) const = 0;
    /// The same decision, possibly later (after fetching what it needs). `done` is called once,
    /// on the caller's thread, unless the verifier is destroyed first.
    virtual void verifyAsync(const QString &idToken, VerifyCallback done) const {
        done(verify(idToken));
    }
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

/// Accepts a token when any of its verifiers does, asking them in order.
class AnyTokenVerifier : public TokenVerifier {
public:
    explicit AnyTokenVerifier(std::vector<std::unique_ptr<TokenVerifier>> verifiers)
        : m_verifiers(std::move(verifiers)) {}
    std::optional<QString> verify(const QString &idToken) const override {
        for (const auto &verifier : m_verifiers) {
            if (auto identity = verifier->verify(idToken))
                return identity;
        }
        return std::nullopt;
    }
    void verifyAsync(const QString &idToken, VerifyCallback done) const override {
        askFrom(0, idToken, std::move(done));
    }

private:
    void askFrom(std::size_t index, const QString &idToken, VerifyCallback done) const {
        if (index >= m_verifiers.size()) {
            done(std::nullopt);
            return;
        }
        m_verifiers[index]->verifyAsync(
            idToken, [this, index, idToken, done](std::optional<QString> identity) {
                if (identity)
                    done(std::move(identity));
                else
                    askFrom(index + 1, idToken, done);
            });
    }

    std::vector<std::unique_ptr<TokenVerifier>> m_verifiers;
};

} // namespace lexavo::server
