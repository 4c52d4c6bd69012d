/*
 * Turns a session's configuration into the language to translate into and a single warning about
 * what cannot be served. Requested codes are first reduced to their base language, then the speech
 * languages are checked against English and the target against the installed pairs. Each check may
 * add a limit, and the limits are joined into one sentence. Nothing is kept between calls.
 */
#include "session_plan.h"

#include "apertium_translator.h"

#include <QJsonArray>
#include <QStringList>

namespace lexavo::server {

namespace {

const QString english = QStringLiteral("en");

// "en-US", " EN " and "en_GB" all mean English here.
QString baseLanguage(const QString &code) {
    // Both separators are cut in turn, so "zh_Hant-TW" becomes "zh_hant" and then "zh".
    return code.trimmed().toLower().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
}

// Absent or blank codes are removed, so a configuration that names no language gives an empty list
// and causes no warning.
QStringList requestedSpeech(const QJsonObject &config) {
    QStringList languages{baseLanguage(config.value(QStringLiteral("language")).toString())};
    for (const QJsonValue &hint : config.value(QStringLiteral("language_hints")).toArray())
        languages.append(baseLanguage(hint.toString()));
    languages.removeAll(QString());
    return languages;
}

// The language English speech is translated into: the target of a one-way translation, or the
// other side of a two-way one.
QString requestedTarget(const QJsonObject &config) {
    // A missing or non-boolean value counts as true; an explicit false is needed to turn
    // translation off.
    if (!config.value(QStringLiteral("enable_streaming_translation")).toBool(true))
        return {};
    const QJsonObject translation = config.value(QStringLiteral("translation")).toObject();
    if (translation.value(QStringLiteral("type")).toString() == QLatin1String("two_way")) {
        const QString a = baseLanguage(translation.value(QStringLiteral("language_a")).toString());
        const QString b = baseLanguage(translation.value(QStringLiteral("language_b")).toString());
        // en/es and es/en both give "es". With English on neither side, as in fr/de, the second
        // language is taken, and forConfig() then checks it as a translation from English.
        return a == english ? b : b == english ? a : b;
    }
    return baseLanguage(translation.value(QStringLiteral("target_language")).toString());
}

} // namespace

SessionPlan SessionPlan::forConfig(const QJsonObject &config, const QList<ApertiumPair> &pairs) {
    SessionPlan plan;
    QStringList limits;
    const QStringList speech = requestedSpeech(config);
    // One other language is enough for the warning, even beside English: hints of "en" and "de"
    // cause it.
    if (std::any_of(speech.cbegin(), speech.cend(), [](const QString &l) { return l != english; }))
        limits.append(QStringLiteral("this computer's engine understands English only, so "
                                     "captions will be in English"));

    const QString target = requestedTarget(config);
    const bool installed = std::any_of(pairs.cbegin(), pairs.cend(), [&target](const auto &p) {
        return p.source == english && p.target == target;
    });
    // English needs no pair, as the worker repeats the captions for it. An empty target matches
    // neither branch, so translation stays absent without a warning.
    if (target == english || installed) {
        plan.translationLanguage = target;
    } else if (!target.isEmpty()) {
        // Names what can be had instead; with no pair from English the list is empty and the
        // message says that nothing is installed.
        const QString into = targetNames(pairs, english);
        limits.append(QStringLiteral("it cannot translate English into %1, so there is no "
                                     "translation (%2)")
                          .arg(languageName(target),
                               into.isEmpty() ? QStringLiteral("no translation is installed")
                                              : QStringLiteral("it can into ") + into));
    }
    if (!limits.isEmpty())
        plan.warning = QStringLiteral("On-device captions have a language limit: ") +
                       limits.join(QStringLiteral("; ")) + QLatin1Char('.');
    return plan;
}

} // namespace lexavo::server
