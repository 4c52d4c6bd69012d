/*
 * Turns the app's configuration message into the JSON object that opens a stream at the speech
 * service. startRequest() fills in the fixed and defaulted fields itself and leaves languages,
 * translation and context to helpers, each of which hands back an empty value when it finds
 * nothing usable. An empty result leaves its key out of the request, so a malformed part costs the
 * user that part and not the session. audioBytesPerSecond() reads the finished request rather than
 * the app's message, so it counts with the rate and channels that were really asked for.
 */
#include "start_request.h"

#include "relay_settings.h"

#include <QJsonArray>

namespace lexavo::server {

namespace {

// A missing or non-numeric value reads as -1, which lies below both ranges used here and so gives
// the fallback. Out-of-range values are not clamped: a sample rate of 96000 becomes 16000, not
// 48000. The range test comes first so that the cast to int only sees numbers an int can hold; the
// cast then rejects fractions, as 16000.5 differs from 16000.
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
    // The single language counts only when the list gave nothing usable: hints of ["", 5] with the
    // language "de" give ["de"].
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
    // Each type needs all its languages. A one_way without a target falls through to the empty
    // object, and the session then runs without translation.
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

// At most this much of the user's context goes on, well inside what the service accepts.
constexpr int maximumContextText = 10000;
// Counted for each section on its own: general pairs, terms and translation terms may have 500
// entries each.
constexpr int maximumContextEntries = 500;
constexpr int maximumEntryLength = 200;

// Trims before cutting, so leading blanks do not use up the length. A value that is not a string,
// such as 42, becomes empty, which the callers treat as absent.
QString bounded(const QJsonValue &value, int length) {
    return value.toString().trimmed().left(length);
}

// A pair needs both halves; an entry that is no object yields two empty strings and is dropped.
// The limit counts the pairs kept, not the entries read, so bad entries at the front do not crowd
// out good ones.
QJsonArray generalPairs(const QJsonValue &value) {
    QJsonArray pairs;
    for (const QJsonValue &entry : value.toArray()) {
        const QString key =
            bounded(entry.toObject().value(QStringLiteral("key")), maximumEntryLength);
        const QString text =
            bounded(entry.toObject().value(QStringLiteral("value")), maximumEntryLength);
        if (!key.isEmpty() && !text.isEmpty() && pairs.size() < maximumContextEntries)
            pairs.append(
                QJsonObject{{QStringLiteral("key"), key}, {QStringLiteral("value"), text}});
    }
    return pairs;
}

// A term that is too long is shortened to 200 characters, not dropped.
QJsonArray termList(const QJsonValue &value) {
    QJsonArray terms;
    for (const QJsonValue &entry : value.toArray()) {
        const QString term = bounded(entry, maximumEntryLength);
        if (!term.isEmpty() && terms.size() < maximumContextEntries)
            terms.append(term);
    }
    return terms;
}

QJsonArray translationTerms(const QJsonValue &value) {
    QJsonArray pairs;
    for (const QJsonValue &entry : value.toArray()) {
        const QString source =
            bounded(entry.toObject().value(QStringLiteral("source")), maximumEntryLength);
        const QString target =
            bounded(entry.toObject().value(QStringLiteral("target")), maximumEntryLength);
        if (!source.isEmpty() && !target.isEmpty() && pairs.size() < maximumContextEntries)
            pairs.append(QJsonObject{{QStringLiteral("source"), source},
                                     {QStringLiteral("target"), target}});
    }
    return pairs;
}

// The service takes context only as an object of sections, each of its own type; a text from
// an older app becomes the free-form section, and whatever else is malformed is left out
// rather than failing the user's session at the service.
QJsonObject serviceContext(const QJsonValue &appContext) {
    // Text of blanks alone gives an empty object, which startRequest() leaves out.
    if (appContext.isString()) {
        const QString text = bounded(appContext, maximumContextText);
        return text.isEmpty() ? QJsonObject() : QJsonObject{{QStringLiteral("text"), text}};
    }
    // A null, a number, an array or a missing context becomes an empty object here, so every
    // section below comes out empty too. Keys other than the four read here are not passed on.
    const QJsonObject given = appContext.toObject();
    QJsonObject context;
    if (const QJsonArray general = generalPairs(given.value(QStringLiteral("general")));
        !general.isEmpty())
        context.insert(QStringLiteral("general"), general);
    if (const QString text = bounded(given.value(QStringLiteral("text")), maximumContextText);
        !text.isEmpty())
        context.insert(QStringLiteral("text"), text);
    if (const QJsonArray terms = termList(given.value(QStringLiteral("terms"))); !terms.isEmpty())
        context.insert(QStringLiteral("terms"), terms);
    if (const QJsonArray pairs = translationTerms(given.value(QStringLiteral("translation_terms")));
        !pairs.isEmpty())
        context.insert(QStringLiteral("translation_terms"), pairs);
    return context;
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
    // Translation is on unless the app sends a plain false: a missing flag, or one that is not a
    // boolean, counts as true.
    if (appConfig.value(QStringLiteral("enable_streaming_translation")).toBool(true)) {
        const QJsonObject wanted =
            translation(appConfig.value(QStringLiteral("translation")).toObject());
        if (!wanted.isEmpty())
            request.insert(QStringLiteral("translation"), wanted);
    }
    if (const QJsonObject context = serviceContext(appConfig.value(QStringLiteral("context")));
        !context.isEmpty())
        request.insert(QStringLiteral("context"), context);
    return request;
}

// Expects the result of startRequest(). The factor 2 is the sample size of pcm_s16le, so it must
// change together with the audio format there. The defaults give 16000 * 1 * 2 = 32000, and the
// largest request gives 48000 * 2 * 2 = 192000.
int audioBytesPerSecond(const QJsonObject &startRequest) {
    return startRequest.value(QStringLiteral("sample_rate")).toInt(16000) *
           startRequest.value(QStringLiteral("num_channels")).toInt(1) * 2;
}

} // namespace lexavo::server
