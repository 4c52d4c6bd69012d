#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace lexavo {

/// The identity service's signed-in user, as its REST API describes it.
struct FirebaseUser {
    QString uid;
    std::optional<QString> email;
    std::optional<QString> displayName;
    std::optional<QUrl> photoURL;

    bool operator==(const FirebaseUser &) const = default;
};

} // namespace lexavo
