/*
 * Downloads the key set and hands it to callers through callbacks. withKeysFor either answers at
 * once or queues the callback; at most one fetch runs at a time, and onFetched calls everyone
 * queued, whether the fetch succeeded or not. The reply arrives through the event loop, and the
 * shared state has no lock.
 */
#include "signing_key_cache.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QTextStream>

namespace lexavo::server {

namespace {

constexpr std::chrono::seconds fetchTimeout{10};

// Seconds the answer may be kept, from "Cache-Control: public, max-age=19045, ...".
std::chrono::seconds maxAge(const QByteArray &cacheControl) {
    // At most nine digits are captured, so the conversion cannot overflow: 12345678901 is read as
    // 123456789.
    static const QRegularExpression pattern(
        QStringLiteral("(?:^|[,\\s])max-age\\s*=\\s*(\\d{1,9})"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(cacheControl));
    return match.hasMatch() ? std::chrono::seconds(match.captured(1).toLongLong())
                            : std::chrono::seconds(0);
}

} // namespace

SigningKeyCache::SigningKeyCache(QUrl url, std::chrono::milliseconds minRefetchInterval,
                                 QObject *parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_minRefetchInterval(minRefetchInterval) {}

void SigningKeyCache::withKeysFor(const QString &kid, KeysCallback done) {
    const bool usable = m_keys.contains(kid) && Clock::now() < m_expiry;
    // While a fetch runs, callers join its queue whatever the interval says. With none running, an
    // interval of 30 s and the last fetch 10 s ago, an unknown key id gets the current set at
    // once.
    if (usable || (!m_fetching && !mayFetch())) {
        done(m_keys);
        return;
    }
    m_waiting.push_back(std::move(done));
    if (!m_fetching)
        fetch();
}

bool SigningKeyCache::mayFetch() const {
    return !m_lastFetch || Clock::now() - *m_lastFetch >= m_minRefetchInterval;
}

void SigningKeyCache::fetch() {
    m_fetching = true;
    // Set at the start, so failed fetches count towards the interval too.
    m_lastFetch = Clock::now();
    ++m_fetches;
    QNetworkRequest request(m_url);
    request.setTransferTimeout(int(std::chrono::milliseconds(fetchTimeout).count()));
    QNetworkReply *reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onFetched(reply); });
}

void SigningKeyCache::onFetched(QNetworkReply *reply) {
    reply->deleteLater();
    m_fetching = false;
    QString error;
    if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
    } else {
        SigningKeys fresh = SigningKeys::fromCertificates(reply->readAll(), &error);
        if (error.isEmpty()) {
            m_keys = std::move(fresh);
            // Without a max-age the set expires at once, and the next withKeysFor asks for a new
            // one as soon as mayFetch allows.
            m_expiry = Clock::now() + maxAge(reply->rawHeader("Cache-Control"));
        }
    }
    // A failed fetch keeps the keys it had: a short outage of the key server must not sign
    // everybody out.
    if (!error.isEmpty())
        QTextStream(stderr) << "lexavo-server: cannot load signing keys from " << m_url.toString()
                            << ": " << error << '\n';
    // Swapped out first, because a callback may call withKeysFor again and grow m_waiting during
    // the loop.
    std::vector<KeysCallback> waiting;
    waiting.swap(m_waiting);
    for (const KeysCallback &done : waiting)
        done(m_keys);
}

} // namespace lexavo::server
