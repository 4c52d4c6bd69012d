#include "domain/network_address.h"
#include "socket_protocol.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

namespace lexavo {

namespace {

QByteArray compact(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void insertIfPresent(QJsonObject &object, const QString &key, const std::optional<QString> &value) {
    if (value)
        object.insert(key, *value);
}

template<typename T> void put(char *at, T value) {
    qToLittleEndian(value, at);
}

} // namespace

SocketEndpoint transcriptionSocketURL(const QUrl &backendBase) {
    if (!backendBase.isValid() || backendBase.host().isEmpty())
        return {{},
                QCoreApplication::translate(
                    "lexavo::WebSocketService",
                    "Transcription unavailable: no backend address is configured; set "
                    "LEXAVO_BACKEND_URL to the backend's https address.")};
    const QString scheme = backendBase.scheme().toLower();
    QUrl url;
    if (scheme == QLatin1String("https") || scheme == QLatin1String("wss")) {
        url.setScheme(QStringLiteral("wss"));
    } else if ((scheme == QLatin1String("http") || scheme == QLatin1String("ws")) &&
               isLoopbackHost(backendBase.host())) {
        url.setScheme(QStringLiteral("ws"));
    } else {
        return {{},
                QCoreApplication::translate(
                    "lexavo::WebSocketService",
                    "Transcription unavailable: the backend address must use https "
                    "(plain http only for this computer).")};
    }
    url.setHost(backendBase.host());
    url.setPort(backendBase.port());
    url.setPath(QStringLiteral("/ws/transcribe/"));
    return {url, {}};
}

QByteArray makeAuthMessage(const QString &idToken) {
    return compact(
        {{QStringLiteral("type"), QStringLiteral("auth")}, {QStringLiteral("token"), idToken}});
}

QByteArray makePingMessage() {
    return compact({{QStringLiteral("type"), QStringLiteral("ping")}});
}

QByteArray makeConfigMessage(const WebSocketConfig &config) {
    QJsonObject translation{{QStringLiteral("type"), config.translation.type}};
    insertIfPresent(translation, QStringLiteral("language_a"), config.translation.languageA);
    insertIfPresent(translation, QStringLiteral("language_b"), config.translation.languageB);
    insertIfPresent(translation, QStringLiteral("target_language"),
                    config.translation.targetLanguage);
    QJsonObject message{
        {QStringLiteral("type"), config.type},
        {QStringLiteral("model"), config.model},
        {QStringLiteral("audio_format"), config.audioFormat},
        {QStringLiteral("sample_rate"), config.sampleRate},
        {QStringLiteral("num_channels"), config.numChannels},
        {QStringLiteral("language"), config.language},
        {QStringLiteral("enable_speaker_diarization"), config.enableSpeakerDiarization},
        {QStringLiteral("enable_language_identification"), config.enableLanguageIdentification},
        {QStringLiteral("language_hints"), QJsonArray::fromStringList(config.languageHints)},
        {QStringLiteral("enable_streaming_translation"), config.enableStreamingTranslation},
        {QStringLiteral("translation"), translation},
    };
    if (config.context && !config.context->isEmpty())
        message.insert(QStringLiteral("context"), *config.context);
    return compact(message);
}

QByteArray makeWAVHeader(quint32 sampleRate, quint16 channels, quint16 bitsPerSample) {
    // A streamed WAV has no known length: both sizes carry the "unknown" marker.
    constexpr quint32 unknownLength = 0xFFFFFFFFu;
    const auto blockAlign = quint16(channels * (bitsPerSample / 8));
    const quint32 byteRate = sampleRate * blockAlign;

    QByteArray header(44, '\0');
    char *p = header.data();
    std::memcpy(p, "RIFF", 4);
    put<quint32>(p + 4, unknownLength);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    put<quint32>(p + 16, 16);
    put<quint16>(p + 20, 1);
    put<quint16>(p + 22, channels);
    put<quint32>(p + 24, sampleRate);
    put<quint32>(p + 28, byteRate);
    put<quint16>(p + 32, blockAlign);
    put<quint16>(p + 34, bitsPerSample);
    std::memcpy(p + 36, "data", 4);
    put<quint32>(p + 40, unknownLength);
    return header;
}

} // namespace lexavo
