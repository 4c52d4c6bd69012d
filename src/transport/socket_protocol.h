#pragma once

#include "domain/transcription_token.h"
#include "domain/websocket_config.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// Everything that crosses the transcription socket: client messages, audio framing and the
// classification of server frames. Pure functions; safe on any thread.

namespace lexavo {

/// One token as it arrives on the wire, before conversion.
struct WebSocketToken {
    QString text;
    bool isFinal = false;
    std::optional<QString> translationStatus;
    std::optional<QString> language;
    std::optional<qint64> speaker;
    std::optional<qint64> speakerID;
};

/// What stands in the way of an error the user can act on; retrying alone will not help.
enum class ServiceProblem {
    None,
    KeyRefused,   ///< the speech service refused the key (401, 403)
    AccountLimit, ///< the account has no credit left (402) or is over its quota (429)
    Unreachable,  ///< the backend cannot reach the speech service at all
};

/// What one server frame means to the client.
struct ServerMessage {
    enum class Kind {
        Authenticated,
        SonioxDisconnected,
        ServerError,
        Tokens,
        SonioxError,
        Warning,
        Notice,
        Ignored
    };
    Kind kind = Kind::Ignored;
    QString text;                                  ///< ServerError, SonioxError, Warning, Notice
    TokenBatch tokens;                             ///< Tokens: never empty
    ServiceProblem problem = ServiceProblem::None; ///< ServerError, SonioxError
};

/// The socket endpoint for a backend base URL, or why there is none.
struct SocketEndpoint {
    QUrl url;
    QString error; ///< set when `url` is unusable
    bool ok() const { return error.isEmpty(); }
};

/// wss://<host>/ws/transcribe/ for an https backend; ws:// only when the host is this computer.
SocketEndpoint transcriptionSocketURL(const QUrl &backendBase);

QByteArray makeAuthMessage(const QString &idToken);
QByteArray makePingMessage();
QByteArray makeConfigMessage(const WebSocketConfig &config);
QByteArray makeWAVHeader(quint32 sampleRate, quint16 channels, quint16 bitsPerSample);

ServerMessage classifyServerMessage(QByteArrayView frame);
/// {"finished": true}, alone or beside a batch: the backend has answered the end of audio.
bool isFinishedMessage(QByteArrayView frame);
bool isAuthenticatedStatus(const std::optional<QString> &word);
/// An integral JSON number, or a base-10 integer string; anything else yields nothing.
std::optional<qint64> parseFlexibleInt(const QJsonValue &value);
/// Strict decoding of one token object; nothing when a typed key holds the wrong type.
std::optional<WebSocketToken> decodeWebSocketToken(const QJsonValue &value);
TranscriptionToken toTranscriptionToken(const WebSocketToken &token);
/// The last-resort decoder: token-like objects anywhere in the message.
TokenBatch decodeLooseTokens(QByteArrayView bytes);
TokenBatch decodeLooseTokens(const QJsonDocument &message);

/// Nesting below which extractTokenObjects stops descending.
inline constexpr int tokenSearchDepthLimit = 32;
QList<QJsonObject> extractTokenObjects(const QJsonValue &value);

} // namespace lexavo
