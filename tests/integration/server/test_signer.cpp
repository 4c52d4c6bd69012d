/*
 * Makes the RSA key, the certificate and the tokens that the Firebase tests feed to a verifier.
 * The constructor generates the key first and then has OpenSSL wrap it in a self-signed
 * certificate. Signing serialises header and payload once, joins them in base64url form and
 * appends an RS256 signature over exactly those bytes. The unsigned token and the claims need no
 * key, so they are static. A failed key generation or signature ends the test process through
 * qFatal.
 */
#include "test_signer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace {

QByteArray selfSignedCertificate(EVP_PKEY *key) {
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // X.509 counts versions from zero, so 2 means version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME *name = X509_get_subject_name(certificate.get());
    const auto *commonName = reinterpret_cast<const unsigned char *>("lexavo-test-signer");
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
    // Issuer equal to subject is what makes this self-signed. Both names must be set before
    // X509_sign, since the signature covers them.
    X509_set_issuer_name(certificate.get(), name);
    if (X509_sign(certificate.get(), key, EVP_sha256()) == 0)
        qFatal("cannot sign the test certificate");
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(bio.get(), certificate.get());
    char *data = nullptr;
    // The bytes at `data` belong to the BIO, so they are copied into the QByteArray before the BIO
    // is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, qsizetype(size));
}

QByteArray compactJson(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

TestSigner::TestSigner(QString kid)
    : m_kid(std::move(kid))
    , m_key(EVP_RSA_gen(2048), &EVP_PKEY_free) {
    if (!m_key)
        qFatal("cannot make a test RSA key");
    m_certificate = selfSignedCertificate(m_key.get());
}

QByteArray TestSigner::signature(const QByteArray &data) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    &EVP_MD_CTX_free);
    std::size_t size = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    // With a null output the first EVP_DigestSign only reports the space needed, 256 bytes for a
    // 2048-bit key.
    if (EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, m_key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, bytes, std::size_t(data.size())) != 1)
        qFatal("cannot sign");
    QByteArray out(qsizetype(size), '\0');
    auto *outBytes = reinterpret_cast<unsigned char *>(out.data());
    if (EVP_DigestSign(context.get(), outBytes, &size, bytes, std::size_t(data.size())) != 1)
        qFatal("cannot sign");
    out.resize(qsizetype(size));
    return out;
}

QString TestSigner::sign(QJsonObject header, const QJsonObject &payload) const {
    // Adding alg and kid only when absent lets a test put in a false one, such as alg "none", and
    // still get a genuine RS256 signature. typ is overwritten regardless.
    if (!header.contains(QLatin1String("alg")))
        header.insert(QStringLiteral("alg"), QStringLiteral("RS256"));
    if (!header.contains(QLatin1String("kid")))
        header.insert(QStringLiteral("kid"), m_kid);
    header.insert(QStringLiteral("typ"), QStringLiteral("JWT"));
    const QByteArray input = base64Url(compactJson(header)) + '.' + base64Url(compactJson(payload));
    return QString::fromLatin1(input + '.' + base64Url(signature(input)));
}

QByteArray TestSigner::base64Url(const QByteArray &data) {
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString TestSigner::unsignedToken(const QJsonObject &payload) {
    const QJsonObject header{{QStringLiteral("alg"), QStringLiteral("none")},
                             {QStringLiteral("typ"), QStringLiteral("JWT")}};
    return QString::fromLatin1(base64Url(compactJson(header)) + '.' +
                               base64Url(compactJson(payload)) + '.');
}

QJsonObject TestSigner::claims(const QString &projectId, const QString &uid) {
    // All times hang on one reading of the clock: with now = 10000, auth_time is 9880, iat 9940
    // and exp 13540, one hour after iat.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return {{QStringLiteral("iss"), QStringLiteral("https://securetoken.google.com/") + projectId},
            {QStringLiteral("aud"), projectId},
            {QStringLiteral("auth_time"), now - 120},
            {QStringLiteral("user_id"), uid},
            {QStringLiteral("sub"), uid},
            {QStringLiteral("iat"), now - 60},
            {QStringLiteral("exp"), now + 3540}};
}
