#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>

namespace lexavo {

/// What the backend's engine can serve, when the app knows it because it runs that backend
/// itself: the languages it transcribes and, for each, the languages it translates into.
/// Empty when unknown: the pickers then mark nothing.
struct EngineLanguages {
    QStringList transcription;
    QHash<QString, QStringList> translation; ///< source code → target codes

    /// {"transcription": [codes], "translation": {source: [targets]}}; anything else in it is
    /// ignored, and codes are kept lower-case.
    static EngineLanguages fromJson(const QJsonObject &object);
    /// Targets reachable from a language this engine transcribes, each once, in order.
    QStringList translationTargets() const;
};

} // namespace lexavo
