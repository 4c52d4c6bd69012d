#pragma once

#include "backend_endpoint.h"
#include "backend_outcome.h"
#include "domain/text_result.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace lexavo {

struct HttpReply;

/// One call to a backend endpoint: up to two exchanges when the first is refused with 429.
/// Its owner deleting it ends the call without a callback.
class BackendCall : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const BackendOutcome &)>;
    /// The provider in charge at the moment an exchange starts; read again for the retry.
    using ProviderSource = std::function<TokenProvider()>;

    BackendCall(QUrl url, BackendEndpoint endpoint, QByteArray body, QNetworkAccessManager *network,
                bool retryAllowed, Millis retryWait, ProviderSource providers, Done done,
                QObject *parent);

    /// Starts the first exchange; `done` runs later, once, on this thread.
    void start();
    /// Ends the call with the cancellation error, also while it waits to retry.
    void cancel();

signals:
    /// The 429 wait began; lets observers measure it without reaching inside.
    void retryScheduled();

private:
    void beginExchange();
    void send(const std::optional<QString> &token);
    void judge(const HttpReply &reply);
    void finish(BackendOutcome outcome);

    QUrl m_url;
    BackendEndpoint m_endpoint;
    QByteArray m_body;
    QNetworkAccessManager *m_network;
    bool m_retryAllowed;
    ProviderSource m_providers;
    Done m_done;
    QTimer m_retryTimer;
    QPointer<QNetworkReply> m_reply;
    quint64 m_exchange = 0;
    bool m_finished = false;
};

} // namespace lexavo
