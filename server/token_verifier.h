#pragma once

#include "ops/readiness_check.h"

#include <QCryptographicHash>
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
    /// Whether it can verify tokens now (signing keys at hand); may fetch what it needs first.
    virtual void checkReady(ReadinessCheck::Callback done) const { done(true, {}); }
};

/// Accepts exactly the tokens it was given. The identity of a token is "local-" and the start
/// of its SHA-256: the same for the same token, and nothing a log line could leak.
class AcceptedTokensVerifier : public TokenVerifier {
public:
    explicit AcceptedTokensVerifier(QSet<QString> tokens)
        : m_tokens(std::move(tokens)) {}
    std::optional<QString> verify(const QString &idToken) const override {
        if (idToken.isEmpty() || !m_tokens.contains(idToken))
            return std::nullopt;
        return QStringLiteral("local-") +
               QString::fromLatin1(
                   QCryptographicHash::hash(idToken.toUtf8(), QCryptographicHash::Sha256)
                       .toHex()
                       .left(12));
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
    /// Ready when every one of them is.
    void checkReady(ReadinessCheck::Callback done) const override { readyFrom(0, std::move(done)); }

private:
    void readyFrom(std::size_t index, ReadinessCheck::Callback done) const {
        if (index >= m_verifiers.size()) {
            done(true, {});
            return;
        }
        m_verifiers[index]->checkReady([this, index, done](bool ready, const QString &problem) {
            if (ready)
                readyFrom(index + 1, done);
            else
                done(false, problem);
        });
    }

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
