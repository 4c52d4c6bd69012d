/*
 * Splits a compact token into header, payload and signature and decodes them, refusing the whole
 * token when one part is malformed. Cheap checks on length and part count come before the
 * base64url and JSON work.
 */
#include "jwt.h"

#include <QJsonDocument>
#include <QList>

namespace lexavo::server {

namespace {

// Tokens come from clients; anything longer than this is not an ID token.
constexpr qsizetype maxTokenLength = 16 * 1024;

std::optional<QByteArray> decodePart(const QByteArray &part) {
    // Without the abort flag Qt skips characters outside the alphabet, so different texts would
    // decode to the same bytes.
    const auto result = QByteArray::fromBase64Encoding(
        part, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals |
                  QByteArray::AbortOnBase64DecodingErrors);
    if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return result.decoded;
}

std::optional<QJsonObject> decodeObject(const QByteArray &part) {
    const std::optional<QByteArray> json = decodePart(part);
    if (!json || json->isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

std::optional<Jwt> parseJwt(const QString &token) {
    if (token.isEmpty() || token.size() > maxTokenLength)
        return std::nullopt;
    const QByteArray raw = token.toLatin1();
    const QList<QByteArray> parts = raw.split('.');
    // The signature may be empty, as in "aaa.bbb.", which still splits into three parts.
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty())
        return std::nullopt;
    const std::optional<QJsonObject> header = decodeObject(parts[0]);
    const std::optional<QJsonObject> payload = decodeObject(parts[1]);
    const std::optional<QByteArray> signature = decodePart(parts[2]);
    if (!header || !payload || !signature)
        return std::nullopt;
    // The signing input is joined from the encoded parts, because JSON written out again could
    // differ in key order or spacing and no longer match the signature.
    return Jwt{*header, *payload, parts[0] + '.' + parts[1], *signature};
}

} // namespace lexavo::server
