#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace lexavo::server {

/// Public keys by key id, read from a JSON object of PEM x509 certificates (the form Google
/// publishes the Firebase ID token signing keys in).
class SigningKeys {
public:
    /// Reads every certificate; a set with any unreadable entry is refused as a whole so a
    /// damaged answer never replaces good keys. Sets `error` and returns an empty set then.
    static SigningKeys fromCertificates(const QByteArray &json, QString *error);

    bool contains(const QString &kid) const { return m_keys.contains(kid); }
    bool isEmpty() const { return m_keys.isEmpty(); }
    /// True when `signature` is a valid RSASSA-PKCS1-v1_5 SHA-256 signature of `data` by the
    /// RSA key `kid`.
    bool verifyRs256(const QString &kid, const QByteArray &data, const QByteArray &signature) const;

private:
    QHash<QString, std::shared_ptr<EVP_PKEY>> m_keys;
};

} // namespace lexavo::server
