#include "engine_languages.h"

#include <QJsonArray>

namespace lexavo {

namespace {

QStringList codesOf(const QJsonValue &value) {
    QStringList codes;
    for (const QJsonValue &code : value.toArray()) {
        const QString text = code.toString().trimmed().toLower();
        if (!text.isEmpty() && !codes.contains(text))
            codes.append(text);
    }
    return codes;
}

} // namespace

EngineLanguages EngineLanguages::fromJson(const QJsonObject &object) {
    EngineLanguages languages;
    languages.transcription = codesOf(object.value(QLatin1String("transcription")));
    const QJsonObject translation = object.value(QLatin1String("translation")).toObject();
    for (auto it = translation.constBegin(); it != translation.constEnd(); ++it) {
        if (QStringList targets = codesOf(it.value()); !targets.isEmpty())
            languages.translation.insert(it.key().trimmed().toLower(), std::move(targets));
    }
    return languages;
}

QStringList EngineLanguages::translationTargets() const {
    QStringList targets;
    for (const QString &source : transcription) {
        for (const QString &target : translation.value(source)) {
            if (!targets.contains(target))
                targets.append(target);
        }
    }
    return targets;
}

} // namespace lexavo
