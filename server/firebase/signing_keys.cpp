/*
 * Reads RSA public keys from a JSON object of PEM certificates and checks RS256 signatures with
 * them through OpenSSL. fromCertificates yields a full set, or an empty one with an error;
 * verifyRs256 looks a key up by id and answers false for an unknown key, a bad signature and an
 * OpenSSL failure alike. OpenSSL objects sit in smart pointers with their own free functions, so
 * early returns release them.
 */
#include "signing_keys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace lexavo::server {

namespace {

std::shared_ptr<EVP_PKEY> rsaKeyOfCertificate(const QByteArray &pem) {
    // The BIO reads the bytes of `pem` in place, so `pem` must outlive it.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                  &BIO_free);
    if (!bio)
        return nullptr;
    std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), &X509_free);
    if (!certificate)
        return nullptr;
    // X509_get_pubkey returns a reference of its own, so the key survives the certificate, which
    // is freed on return. Copies of the key set share it through the shared_ptr.
    std::shared_ptr<EVP_PKEY> key(X509_get_pubkey(certificate.get()), &EVP_PKEY_free);
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
        return nullptr;
    return key;
}

} // namespace

SigningKeys SigningKeys::fromCertificates(const QByteArray &json, QString *error) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("the key set is not a JSON object");
        return {};
    }
    SigningKeys keys;
    const QJsonObject certificates = document.object();
    for (auto it = certificates.begin(); it != certificates.end(); ++it) {
        std::shared_ptr<EVP_PKEY> key =
            it.value().isString() ? rsaKeyOfCertificate(it.value().toString().toUtf8()) : nullptr;
        if (!key) {
            *error = QStringLiteral("key %1 is not an RSA certificate").arg(it.key());
            return {};
        }
        keys.m_keys.insert(it.key(), std::move(key));
    }
    // An empty error is how the caller recognises success.
    error->clear();
    return keys;
}

bool SigningKeys::verifyRs256(const QString &kid, const QByteArray &data,
                              const QByteArray &signature) const {
    const auto it = m_keys.constFind(kid);
    if (it == m_keys.constEnd() || signature.isEmpty())
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
    if (!context)
        return false;
    // Filled in by the call below and owned by `context`; it must not be freed separately.
    EVP_PKEY_CTX *keyContext = nullptr;
    if (EVP_DigestVerifyInit(context.get(), &keyContext, EVP_sha256(), nullptr, it->get()) != 1)
        return false;
    // RS256 means PKCS#1 v1.5 padding, so it is set explicitly; PSS signatures belong to PS256.
    if (EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) != 1)
        return false;
    const auto *signatureBytes = reinterpret_cast<const unsigned char *>(signature.constData());
    const auto *dataBytes = reinterpret_cast<const unsigned char *>(data.constData());
    // Only 1 means a valid signature. Errors can be negative, which would pass as true without the
    // comparison.
    return EVP_DigestVerify(context.get(), signatureBytes, std::size_t(signature.size()), dataBytes,
                            std::size_t(data.size())) == 1;
}

} // namespace lexavo::server
