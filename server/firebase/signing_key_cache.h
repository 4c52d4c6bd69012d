#pragma once

#include "signing_keys.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace lexavo::server {

/// The published signing keys, fetched when first needed, kept for the answer's
/// Cache-Control max-age, and fetched again for a key id it does not know, but never more
/// often than `minRefetchInterval` so a stream of made-up key ids cannot flood the key server.
class SigningKeyCache : public QObject {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;
    using KeysCallback = std::function<void(const SigningKeys &)>;

    SigningKeyCache(QUrl url, std::chrono::milliseconds minRefetchInterval,
                    QObject *parent = nullptr);

    /// Calls `done` with the keys to check `kid` against: at once when they are fresh and know
    /// `kid`, otherwise after a fetch (or at once with what it holds, when fetching is not
    /// allowed yet).
    void withKeysFor(const QString &kid, KeysCallback done);
    const SigningKeys &keys() const { return m_keys; }
    /// Keys are at hand and within their max-age.
    bool fresh() const { return !m_keys.isEmpty() && Clock::now() < m_expiry; }
    int fetchCount() const { return m_fetches; }

private:
    bool mayFetch() const;
    void fetch();
    void onFetched(QNetworkReply *reply);

    QUrl m_url;
    std::chrono::milliseconds m_minRefetchInterval;
    QNetworkAccessManager m_network;
    SigningKeys m_keys;
    Clock::time_point m_expiry{};
    std::optional<Clock::time_point> m_lastFetch;
    std::vector<KeysCallback> m_waiting;
    bool m_fetching = false;
    int m_fetches = 0;
};

} // namespace lexavo::server
