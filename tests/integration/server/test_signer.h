#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

/// An RSA key made for one test run with a self-signed certificate for it, signing tokens the
/// way Firebase does (RS256, compact JWS).
class TestSigner {
public:
    explicit TestSigner(QString kid);

    const QString &kid() const { return m_kid; }
    const QByteArray &certificatePem() const { return m_certificate; }

    /// "<header>.<payload>.<signature>" signed with this key; `header` gets alg RS256 and this
    /// key's kid unless it names its own.
    QString sign(QJsonObject header, const QJsonObject &payload) const;
    /// RSASSA-PKCS1-v1_5 SHA-256 signature of `data`.
    QByteArray signature(const QByteArray &data) const;

    static QByteArray base64Url(const QByteArray &data);
    /// "<header>.<payload>." with no signature, as the Auth emulator issues them.
    static QString unsignedToken(const QJsonObject &payload);
    /// Claims of a token that is valid now for `projectId` and user `uid`.
    static QJsonObject claims(const QString &projectId, const QString &uid = "user-1");

private:
    QString m_kid;
    std::shared_ptr<EVP_PKEY> m_key;
    QByteArray m_certificate;
};
