#pragma once

#include "backend/http_exchange.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace lexavo {

/// The end of one HTTP exchange with a Google REST service.
struct JsonReply {
    int status = 0;                      ///< 0 when no HTTP answer came
    QJsonObject body;                    ///< empty when the body is not a JSON object
    std::optional<QString> networkError; ///< transport failure, as the HTTP stack describes it

    bool ok() const { return !networkError && status >= 200 && status < 300; }
};

using JsonReplyCallback = std::function<void(const JsonReply &)>;

/// Sends `request` (a POST of `body`, or a GET when `body` is empty) as an identity exchange
/// and calls `done` once on `context`'s thread; nothing is called when `context` is gone first.
void sendJson(QNetworkAccessManager &network, HttpRequest request, QObject *context,
              JsonReplyCallback done);

/// Google APIs answer errors as {"error": {"message": "CODE : detail"}}; gives CODE or "".
QString googleApiErrorCode(const QJsonObject &body);

} // namespace lexavo
