#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace lexavo {

/// The account's profile document, as far as the client reads it.
struct UserProfile {
    std::optional<QString> fullName;

    bool operator==(const UserProfile &) const = default;
};

/// Follows one user's profile document; a new listener replaces the previous one.
class ProfileSource {
public:
    virtual ~ProfileSource() = default;
    virtual void startListening(const QString &uid,
                                std::function<void(const UserProfile &)> onChange) = 0;
    virtual void stopListening() = 0;
};

} // namespace lexavo
