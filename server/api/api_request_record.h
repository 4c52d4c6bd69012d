#pragma once

#include <QHttpServerRequest>
#include <QString>

namespace lexavo::server {

class BackendServer;

/// Records an API request as an "api_request" event (connection 0) in the server's record:
/// path, method, lower-cased headers and body.
void recordApiRequest(BackendServer &server, const QHttpServerRequest &request);
QString apiMethodName(QHttpServerRequest::Method method);

} // namespace lexavo::server
