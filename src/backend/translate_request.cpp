/*
 * Decides whether a translation needs the backend, shapes the request when it does, and reads the
 * answer. planTranslation gives either a finished text or a TranslateRequest, toJson turns that
 * request into its body, and decode takes the reply to a text or a readable problem. None of these
 * steps keeps state or touches the network.
 */
#include "translate_request.h"

#include "domain/perceived_text.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace lexavo {

QJsonObject TranslateRequest::toJson() const {
    QJsonObject body{{QStringLiteral("text"), text},
                     {QStringLiteral("target_language"), targetLanguage}};
    // When the source is to be detected the key is left out altogether, not sent as null.
    if (sourceLanguage)
        body.insert(QStringLiteral("source_language"), *sourceLanguage);
    return body;
}

TranslatePlan planTranslation(const QString &text, const std::optional<QString> &sourceLanguage,
                              const QString &targetLanguage) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();

    const QString target = targetLanguage.trimmed().toLower();
    std::optional<QString> source;
    // An empty code names no language: the backend is left to detect it, as for "auto".
    if (sourceLanguage && !sourceLanguage->trimmed().isEmpty())
        source = sourceLanguage->trimmed().toLower();

    if (target == QLatin1String("uz"))
        return trimmed;
    // Both codes are already normalised, so source " EN" with target "en" matches and the trimmed
    // text comes back whole; the cut to maxCharacters applies only to text that is sent.
    if (source == QLatin1String("auto"))
        source.reset();
    else if (source == target)
        return trimmed;

    return TranslateRequest{perceivedPrefix(trimmed, TranslateRequest::maxCharacters), source,
                            target};
}

std::variant<TranslateResponse, QString> TranslateResponse::decode(const QByteArray &body) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return QCoreApplication::translate(
            "lexavo::TranslateResponse",
            "The translation answer could not be read: it is not a JSON object.");

    const QJsonObject object = document.object();
    // The first key in this order with a non-null value decides: {"translation": null, "text":
    // "a"} gives "a", while {"translation": 5, "text": "a"} fails.
    for (const QLatin1String key :
         {QLatin1String("translated_text"), QLatin1String("translatedText"),
          QLatin1String("translation"), QLatin1String("result"), QLatin1String("text")}) {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            continue;
        if (!value.isString())
            return QCoreApplication::translate(
                       "lexavo::TranslateResponse",
                       "The translation answer could not be read: \"%1\" is not a text.")
                .arg(key);
        return TranslateResponse{value.toString()};
    }
    // An object with none of these keys counts as a success with an empty text.
    return TranslateResponse{};
}

} // namespace lexavo
