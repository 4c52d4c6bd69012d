#pragma once

#include "domain/logging.h"
#include "domain/text_result.h"
#include "domain/timing.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace lexavo {

/// One HTTP request as every client in this app sends it: the backend's API, Firebase,
/// Firestore and the update feed.
struct HttpRequest {
    enum class Method { Get, Post };

    QUrl url;
    Method method = Method::Get;
    QByteArray body;                             ///< sent with a POST
    QByteArray contentType = "application/json"; ///< of a POST's body
    std::optional<QString> bearerToken;          ///< sent as "Authorization: Bearer"
    /// A stalled exchange ends as cancelled after this long without a byte in either direction.
    Millis timeout{30000};
    /// The services asked answer a few kilobytes; anything beyond this is not read.
    qint64 maxBodyBytes = 4 << 20;
    /// Always asks the server, and keeps nothing: a watched document must be current.
    bool bypassCache = false;
    /// Replaces the network manager's redirect policy for this request.
    std::optional<QNetworkRequest::RedirectPolicy> redirects;
    /// Statuses the caller takes as ordinary answers; any other outside 2xx is logged.
    QList<int> expectedStatuses;
    /// Where a failure leaves its line.
    const QLoggingCategory &(*log)() = lcBackend;
};

/// How one exchange ended.
struct HttpReply {
    int status = 0; ///< 0 when no HTTP answer came
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString; ///< the HTTP stack's words for `error`

    bool isSuccess() const { return status >= 200 && status <= 299; }
    /// No HTTP answer: refused, closed, timed out, cancelled, TLS or proxy trouble.
    bool isConnectionFailure() const {
        return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    }
};

using HttpReplyCallback = std::function<void(const HttpReply &)>;

/// A usable ID token that can go into a header line: nothing in it could end or extend the
/// line. Any other is never sent.
bool isSendableToken(const QString &token);

/// Sends `request` and calls `done` once, on `context`'s thread, unless `context` is gone
/// first; `context` going aborts the exchange. A failure leaves one line, the address without
/// its query (which may hold a key): "<address> unreachable: <why>", "<address> answered
/// <status>" or "<address> broke off: <why>". The reply is returned only so that its sender can
/// abort it or see that it is running; `done` then hears OperationCanceledError.
QNetworkReply *sendHttp(QNetworkAccessManager &network, const HttpRequest &request,
                        QObject *context, HttpReplyCallback done);

} // namespace lexavo
