#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace lexavo {

/// Session configuration sent on the transcription socket after authentication.
struct WebSocketConfig {
    struct Translation {
        QString type; ///< "one_way" or "two_way"
        std::optional<QString> languageA;
        std::optional<QString> languageB;
        std::optional<QString> targetLanguage;

        bool operator==(const Translation &) const = default;
    };

    QString type = QStringLiteral("config");
    QString model;
    QString audioFormat = QStringLiteral("pcm_s16le");
    int sampleRate = 16000;
    int numChannels = 1;
    QString language;
    bool enableSpeakerDiarization = true;
    bool enableLanguageIdentification = false;
    QStringList languageHints;
    bool enableStreamingTranslation = true;
    Translation translation;
    /// What the user said about the session's subject (`SessionContext`), written only when
    /// present, so a backend that predates it sees the message it always saw.
    std::optional<QJsonObject> context;

    bool operator==(const WebSocketConfig &) const = default;
};

} // namespace lexavo
