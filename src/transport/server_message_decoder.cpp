#include "socket_protocol.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <array>

namespace lexavo {

namespace {

// A JSON null counts as absent everywhere in the server's messages.
bool isAbsent(const QJsonValue &value) {
    return value.isUndefined() || value.isNull();
}

// Reads an optional string key: false when the key holds another type.
bool optionalString(const QJsonObject &object, QLatin1String key, std::optional<QString> *out) {
    const QJsonValue value = object.value(key);
    if (isAbsent(value))
        return true;
    if (!value.isString())
        return false;
    *out = value.toString();
    return true;
}

bool optionalBool(const QJsonObject &object, QLatin1String key, std::optional<bool> *out) {
    const QJsonValue value = object.value(key);
    if (isAbsent(value))
        return true;
    if (!value.isBool())
        return false;
    *out = value.toBool();
    return true;
}

std::optional<qint64> integralNumber(const QJsonValue &value) {
    if (!value.isDouble())
        return std::nullopt;
    // toInteger answers its default for anything that is not an exact 64-bit integer, so two
    // different defaults tell a genuine value apart from a fallback.
    const qint64 a = value.toInteger(0);
    if (a != value.toInteger(1))
        return std::nullopt;
    return a;
}

struct DecodedBatch {
    QList<WebSocketToken> tokens;
    std::optional<QString> status;
    std::optional<QString> type;
    std::optional<QString> error;
    /// {"warning": text}: something the backend cannot do, said once while the session goes on.
    /// Older clients ignore the key; a value that is not a text is ignored here as well.
    std::optional<QString> warning;
    /// {"notice": text}: what the backend did for this session ("12 terms added"), said once.
    std::optional<QString> notice;
};

std::optional<QList<WebSocketToken>> decodeTokenArray(const QJsonValue &value) {
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    QList<WebSocketToken> tokens;
    tokens.reserve(array.size());
    for (const QJsonValue &element : array) {
        std::optional<WebSocketToken> token = decodeWebSocketToken(element);
        if (!token)
            return std::nullopt;
        tokens.append(std::move(*token));
    }
    return tokens;
}

std::optional<DecodedBatch> decodeTokenBatch(const QJsonDocument &doc) {
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject object = doc.object();
    DecodedBatch batch;
    if (!optionalString(object, QLatin1String("status"), &batch.status) ||
        !optionalString(object, QLatin1String("type"), &batch.type) ||
        !optionalString(object, QLatin1String("error"), &batch.error))
        return std::nullopt;
    if (const QJsonValue warning = object.value(QLatin1String("warning")); warning.isString())
        batch.warning = warning.toString();
    if (const QJsonValue notice = object.value(QLatin1String("notice")); notice.isString())
        batch.notice = notice.toString();
    const QJsonValue tokens = object.value(QLatin1String("tokens"));
    if (!isAbsent(tokens)) {
        std::optional<QList<WebSocketToken>> decoded = decodeTokenArray(tokens);
        if (!decoded)
            return std::nullopt;
        batch.tokens = std::move(*decoded);
    }
    return batch;
}

TokenBatch convert(const QList<WebSocketToken> &tokens) {
    TokenBatch out;
    out.reserve(tokens.size());
    for (const WebSocketToken &token : tokens)
        out.append(toTranscriptionToken(token));
    return out;
}

ServerMessage tokensOrIgnored(TokenBatch tokens) {
    if (tokens.isEmpty())
        return {};
    return {ServerMessage::Kind::Tokens, {}, std::move(tokens)};
}

// The speech service's own error, relayed: nothing when the object is not one.
std::optional<QString> sonioxErrorText(const QJsonDocument &doc) {
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject object = doc.object();
    std::optional<QString> message;
    if (!optionalString(object, QLatin1String("error_message"), &message))
        return std::nullopt;
    const QJsonValue codeValue = object.value(QLatin1String("error_code"));
    if (!isAbsent(codeValue)) {
        const std::optional<qint64> code = integralNumber(codeValue);
        if (!code)
            return std::nullopt;
        return QCoreApplication::translate("lexavo::WebSocketService", "Soniox %1: %2")
            .arg(*code)
            .arg(message.value_or(QCoreApplication::translate(
                "lexavo::WebSocketService", "Unknown realtime transcription error.")));
    }
    if (message)
        return QCoreApplication::translate("lexavo::WebSocketService", "Soniox error: %1")
            .arg(*message);
    return std::nullopt;
}

void collectTokenObjects(const QJsonValue &value, int depth, QList<QJsonObject> *out) {
    if (depth >= tokenSearchDepthLimit)
        return;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &element : array) {
            if (!element.isObject())
                return; // only an array made of objects holds tokens
        }
        for (const QJsonValue &element : array) {
            const QJsonObject object = element.toObject();
            if (object.value(QLatin1String("text")).isString())
                out->append(object);
        }
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    const QJsonValue token = object.value(QLatin1String("token"));
    if (token.isObject())
        out->append(token.toObject());
    const QJsonValue tokens = object.value(QLatin1String("tokens"));
    bool tokensTaken = false;
    if (tokens.isArray()) {
        const QJsonArray array = tokens.toArray();
        tokensTaken = std::all_of(array.begin(), array.end(),
                                  [](const QJsonValue &v) { return v.isObject(); });
        if (tokensTaken) {
            for (const QJsonValue &element : array)
                out->append(element.toObject());
        }
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The descent into an array already taken whole would only collect its members again.
        if (tokensTaken && it.key() == QLatin1String("tokens"))
            continue;
        collectTokenObjects(it.value(), depth + 1, out);
    }
}

TranscriptionToken plainTextToken(const QJsonObject &root, const QString &text) {
    TranscriptionToken token;
    token.text = text;
    const QJsonValue isFinal = root.value(QLatin1String("is_final"));
    const QJsonValue final = root.value(QLatin1String("final"));
    token.isFinal = isFinal.isBool() ? isFinal.toBool() : final.isBool() && final.toBool();
    token.language = root.value(QLatin1String("language")).toString();
    const std::optional<qint64> speaker = integralNumber(root.value(QLatin1String("speaker")));
    const std::optional<qint64> speakerID = integralNumber(root.value(QLatin1String("speaker_id")));
    token.speaker = std::max<qint64>(1, speaker.value_or(speakerID.value_or(1)));
    return token;
}

} // namespace

bool isAuthenticatedStatus(const std::optional<QString> &word) {
    static const std::array<QLatin1String, 7> words{
        QLatin1String("authenticated"), QLatin1String("authorized"), QLatin1String("auth_success"),
        QLatin1String("auth_ok"),       QLatin1String("ok"),         QLatin1String("ready"),
        QLatin1String("connected")};
    if (!word)
        return false;
    const QString normalised = word->toLower().trimmed();
    return std::any_of(words.begin(), words.end(),
                       [&](QLatin1String w) { return normalised == w; });
}

std::optional<qint64> parseFlexibleInt(const QJsonValue &value) {
    if (value.isDouble())
        return integralNumber(value);
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    const bool negative = text.at(0) == QLatin1Char('-');
    if (negative || text.at(0) == QLatin1Char('+'))
        i = 1;
    if (i == text.size())
        return std::nullopt;
    // Accumulate towards the sign so that the most negative value parses too.
    qint64 result = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (__builtin_mul_overflow(result, 10, &result) ||
            __builtin_add_overflow(result, negative ? -digit : digit, &result))
            return std::nullopt;
    }
    return result;
}

std::optional<WebSocketToken> decodeWebSocketToken(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    WebSocketToken token;
    std::optional<QString> text;
    std::optional<bool> isFinal;
    std::optional<bool> final;
    if (!optionalString(object, QLatin1String("text"), &text) ||
        !optionalBool(object, QLatin1String("is_final"), &isFinal) ||
        !optionalBool(object, QLatin1String("final"), &final) ||
        !optionalString(object, QLatin1String("translation_status"), &token.translationStatus) ||
        !optionalString(object, QLatin1String("language"), &token.language))
        return std::nullopt;
    token.text = text.value_or(QString());
    token.isFinal = isFinal.value_or(final.value_or(false));
    token.speaker = parseFlexibleInt(object.value(QLatin1String("speaker")));
    token.speakerID = parseFlexibleInt(object.value(QLatin1String("speaker_id")));
    return token;
}

TranscriptionToken toTranscriptionToken(const WebSocketToken &token) {
    TranscriptionToken out;
    out.text = token.text;
    out.isFinal = token.isFinal;
    const QString status = token.translationStatus.value_or(QString()).toLower().trimmed();
    out.translationStatus =
        status == QLatin1String("translation") || status == QLatin1String("translated")
            ? TranslationStatus::Translation
            : TranslationStatus::Transcription;
    out.language = token.language.value_or(QString());
    out.speaker = std::max<qint64>(1, token.speaker.value_or(token.speakerID.value_or(1)));
    return out;
}

QList<QJsonObject> extractTokenObjects(const QJsonValue &value) {
    QList<QJsonObject> out;
    collectTokenObjects(value, 0, &out);
    return out;
}

TokenBatch decodeLooseTokens(QByteArrayView bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    return decodeLooseTokens(doc);
}

TokenBatch decodeLooseTokens(const QJsonDocument &doc) {
    const QJsonValue root = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    TokenBatch tokens;
    for (const QJsonObject &candidate : extractTokenObjects(root)) {
        if (const std::optional<WebSocketToken> token = decodeWebSocketToken(candidate))
            tokens.append(toTranscriptionToken(*token));
    }
    if (!tokens.isEmpty() || !doc.isObject())
        return tokens;
    const QJsonValue text = doc.object().value(QLatin1String("text"));
    if (text.isString() && !text.toString().trimmed().isEmpty())
        return {plainTextToken(doc.object(), text.toString())};
    return {};
}

bool isFinishedMessage(QByteArrayView frame) {
    // Cheap test first: this runs on every frame of a stopping session only.
    if (!frame.contains(QByteArrayView("finished")))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(frame.toByteArray());
    return doc.isObject() && doc.object().value(QLatin1String("finished")).toBool();
}

// Only the numbers and words of the protocol decide, never the message's wording.
static ServiceProblem problemOf(const QJsonDocument &doc) {
    const QJsonObject object = doc.object();
    if (object.value(QLatin1String("reason")) == QLatin1String("service_unreachable"))
        return ServiceProblem::Unreachable;
    switch (integralNumber(object.value(QLatin1String("error_code"))).value_or(0)) {
    case 401:
    case 403:
        return ServiceProblem::KeyRefused;
    case 402:
    case 429:
        return ServiceProblem::AccountLimit;
    default:
        return ServiceProblem::None;
    }
}

ServerMessage classifyServerMessage(QByteArrayView frame) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(frame.toByteArray(), &error);
    const bool parsed = error.error == QJsonParseError::NoError;

    if (std::optional<DecodedBatch> batch = parsed ? decodeTokenBatch(doc) : std::nullopt) {
        if (isAuthenticatedStatus(batch->status) || isAuthenticatedStatus(batch->type))
            return {ServerMessage::Kind::Authenticated, {}, {}};
        if (batch->type == QLatin1String("soniox_disconnected"))
            return {ServerMessage::Kind::SonioxDisconnected, {}, {}};
        if (batch->error && !batch->error->isEmpty())
            return {ServerMessage::Kind::ServerError, *batch->error, {}, problemOf(doc)};
        if (!batch->tokens.isEmpty())
            return {ServerMessage::Kind::Tokens, {}, convert(batch->tokens)};
        if (batch->warning && !batch->warning->trimmed().isEmpty())
            return {ServerMessage::Kind::Warning, *batch->warning, {}};
        if (batch->notice && !batch->notice->trimmed().isEmpty())
            return {ServerMessage::Kind::Notice, *batch->notice, {}};
    }
    if (std::optional<QString> text = parsed ? sonioxErrorText(doc) : std::nullopt)
        return {ServerMessage::Kind::SonioxError, *text, {}, problemOf(doc)};
    if (parsed && doc.isArray()) {
        if (std::optional<QList<WebSocketToken>> tokens = decodeTokenArray(doc.array()))
            return tokensOrIgnored(convert(*tokens));
    }
    if (!parsed)
        return {}; // the loose decoder would start by parsing the same bytes, which just failed
    return tokensOrIgnored(decodeLooseTokens(doc));
}

} // namespace lexavo
