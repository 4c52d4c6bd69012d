#pragma once

#include <QString>
#include <functional>

namespace lexavo {

/// How speech is recognised "On this computer": by its own engine, or by the cloud speech
/// service with the user's own key, relayed by the app's own backend.
enum class Recognition { ThisComputer, SpeechService };

/// What a short session against the speech service said of a key.
struct KeyCheckResult {
    enum class Outcome {
        Works,        ///< the service took the key and a start request
        Refused,      ///< the service refused the key
        AccountLimit, ///< the key is good, but its account has no credit or quota left
        Unreachable,  ///< the service could not be reached, or did not answer in time
        Failed,       ///< the service answered with another error
    };
    Outcome outcome = Outcome::Unreachable;
    /// The service's or the network's own words, for the user; may be empty.
    QString detail;
};

/// Checks a key against the speech service and calls back once, on the caller's thread.
using KeyChecker =
    std::function<void(const QString &key, std::function<void(const KeyCheckResult &)> done)>;

} // namespace lexavo
