#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace lexavo {

/// A text or, when the operation failed, the user-facing description of why.
struct TextResult {
    QString text;
    std::optional<QString> error;

    static TextResult success(QString value) { return {std::move(value), std::nullopt}; }
    static TextResult failure(QString description) { return {{}, std::move(description)}; }
    bool ok() const { return !error.has_value(); }
};

using TextCallback = std::function<void(const TextResult &)>;

/// Asynchronous source of a fresh ID token; calls back once, on the main thread.
using TokenProvider = std::function<void(TextCallback)>;

/// A usable ID token is one that can be sent to the backend.
inline bool isUsableIdToken(const QString &token) {
    return !token.isEmpty() && token != QLatin1String("mock-id-token");
}

} // namespace lexavo
