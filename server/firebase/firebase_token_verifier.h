#pragma once

#include "../token_verifier.h"

#include <QJsonObject>
#include <QUrl>
#include <chrono>
#include <memory>

namespace lexavo::server {

class SigningKeyCache;
struct Jwt;

struct FirebaseVerifierOptions {
    /// Where Google publishes the x509 certificates that sign Firebase ID tokens.
    static inline const QString googleKeysUrl = QStringLiteral(
        "https://www.googleapis.com/robot/v1/metadata/x509/securetoken@system.gserviceaccount.com");

    QString projectId;
    QUrl keysUrl{googleKeysUrl};
    /// Accept the unsigned tokens of the Auth emulator; only ever honoured for "demo-" projects.
    bool emulator = false;
    /// How far the issue and sign-in times may lie ahead of this machine's clock.
    std::chrono::seconds clockSkew{60};
    std::chrono::milliseconds minRefetchInterval{std::chrono::seconds(30)};
};

/// Verifies Firebase ID tokens of one project: RS256 signed by one of Google's published keys,
/// issued by and for that project, unexpired, with a user id.
class FirebaseTokenVerifier : public TokenVerifier {
public:
    /// The verifier, or nothing with `error` set when the options cannot be honoured.
    static std::unique_ptr<FirebaseTokenVerifier> create(const FirebaseVerifierOptions &options,
                                                         QString *error);
    ~FirebaseTokenVerifier() override;

    std::optional<QString> verify(const QString &idToken) const override;
    void verifyAsync(const QString &idToken, VerifyCallback done) const override;
    /// Ready once the signing keys are loaded; asking fetches them when they are not.
    void checkReady(ReadinessCheck::Callback done) const override;

    /// Fetches of the key set so far.
    int keyFetchCount() const;

private:
    explicit FirebaseTokenVerifier(const FirebaseVerifierOptions &options);

    enum class Form { Refused, Unsigned, Signed };
    Form formOf(const Jwt &jwt) const;
    std::optional<QString> checkSigned(const Jwt &jwt) const;
    std::optional<QString> checkClaims(const QJsonObject &claims) const;

    FirebaseVerifierOptions m_options;
    std::unique_ptr<SigningKeyCache> m_keys;
};

} // namespace lexavo::server
