#include "start_request.h"

#include "relay_settings.h"

#include <QJsonArray>

namespace lexavo::server {

namespace {

int integerIn(const QJsonValue &value, int low, int high, int fallback) {
    const double number = value.toDouble(-1);
    return number >= low && number <= high && number == double(int(number)) ? int(number)
                                                                            : fallback;
}

QJsonArray languageHints(const QJsonObject &config) {
    QJsonArray hints;
    for (const QJsonValue &hint : config.value(QStringLiteral("language_hints")).toArray()) {
        if (hint.isString() && !hint.toString().trimmed().isEmpty() && !hints.contains(hint))
            hints.append(hint.toString().trimmed());
    }
    const QString language = config.value(QStringLiteral("language")).toString().trimmed();
    if (hints.isEmpty() && !language.isEmpty())
        hints.append(language);
    return hints;
}

// The service wants exactly the keys of the translation's type.
QJsonObject translation(const QJsonObject &appTranslation) {
    const QString type = appTranslation.value(QStringLiteral("type")).toString();
    const auto text = [&appTranslation](const char *key) {
        return appTranslation.value(QLatin1String(key)).toString().trimmed();
    };
    if (type == QLatin1String("one_way") && !text("target_language").isEmpty())
        return {{QStringLiteral("type"), type},
                {QStringLiteral("target_language"), text("target_language")}};
    if (type == QLatin1String("two_way") && !text("language_a").isEmpty() &&
        !text("language_b").isEmpty())
        return {{QStringLiteral("type"), type},
                {QStringLiteral("language_a"), text("language_a")},
                {QStringLiteral("language_b"), text("language_b")}};
    return {};
}

} // namespace

QJsonObject startRequest(const QJsonObject &appConfig, const RelaySettings &settings) {
    const QString appModel = appConfig.value(QStringLiteral("model")).toString().trimmed();
    QJsonObject request{
        {QStringLiteral("model"),
         appModel.isEmpty() ? settings.defaultModel : settings.models.value(appModel, appModel)},
        {QStringLiteral("audio_format"), QStringLiteral("pcm_s16le")},
        {QStringLiteral("sample_rate"),
         integerIn(appConfig.value(QStringLiteral("sample_rate")), 8000, 48000, 16000)},
        {QStringLiteral("num_channels"),
         integerIn(appConfig.value(QStringLiteral("num_channels")), 1, 2, 1)},
        {QStringLiteral("enable_speaker_diarization"),
         appConfig.value(QStringLiteral("enable_speaker_diarization")).toBool(true)},
        {QStringLiteral("enable_language_identification"),
         appConfig.value(QStringLiteral("enable_language_identification")).toBool(false)},
    };
    if (const QJsonArray hints = languageHints(appConfig); !hints.isEmpty())
        request.insert(QStringLiteral("language_hints"), hints);
    if (appConfig.value(QStringLiteral("enable_streaming_translation")).toBool(true)) {
        const QJsonObject wanted =
            translation(appConfig.value(QStringLiteral("translation")).toObject());
        if (!wanted.isEmpty())
            request.insert(QStringLiteral("translation"), wanted);
    }
    // The user's context, as the app gives it: a text, or the service's structured form.
    const QJsonValue context = appConfig.value(QStringLiteral("context"));
    if ((context.isString() && !context.toString().trimmed().isEmpty()) ||
        (context.isObject() && !context.toObject().isEmpty()))
        request.insert(QStringLiteral("context"), context);
    return request;
}

int audioBytesPerSecond(const QJsonObject &startRequest) {
    return startRequest.value(QStringLiteral("sample_rate")).toInt(16000) *
           startRequest.value(QStringLiteral("num_channels")).toInt(1) * 2;
}

} // namespace lexavo::server
