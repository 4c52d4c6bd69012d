#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace lexavo::server {

struct ApertiumPair;

/// What this computer's engine does for one session configuration, and the one warning the
/// user reads when it cannot do everything that was asked.
struct SessionPlan {
    /// The language translation tokens are streamed in; absent: no translation.
    std::optional<QString> translationLanguage;
    /// Empty when everything asked for is served.
    QString warning;

    /// Speech is English whatever was asked; translation follows the installed `pairs`.
    static SessionPlan forConfig(const QJsonObject &config, const QList<ApertiumPair> &pairs);
};

} // namespace lexavo::server
