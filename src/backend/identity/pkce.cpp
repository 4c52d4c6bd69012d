/*
 * Makes the secret verifier and its hashed challenge as unpadded base64url text.
 */
#include "pkce.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <array>

namespace lexavo {

namespace {

constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

Pkce Pkce::generate() {
    std::array<quint32, 8> words{};
    // The verifier must be unguessable, so it comes from the operating system's secure generator.
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray raw(reinterpret_cast<const char *>(words.data()),
                         qsizetype(words.size() * sizeof(quint32)));
    Pkce pkce;
    pkce.verifier = raw.toBase64(base64url);
    // Hashes the encoded text, not the raw bytes, since the server recomputes it from the text it
    // receives.
    pkce.challenge = challengeFor(pkce.verifier);
    return pkce;
}

QByteArray Pkce::challengeFor(const QByteArray &verifier) {
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256).toBase64(base64url);
}

} // namespace lexavo
