#include "loopback_http_server.h"

#include <QHostAddress>
#include <QMetaEnum>

QByteArray RecordedRequest::header(const QByteArray &name) const {
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QUrlQuery RecordedRequest::form() const {
    // Forms encode spaces as "+"; QUrlQuery reads "+" literally.
    QByteArray text = body;
    text.replace('+', "%20");
    return QUrlQuery(QString::fromUtf8(text));
}

LoopbackHttpServer::LoopbackHttpServer() {
    m_server.setMissingHandler([this](const QHttpServerRequest &request,
                                      QHttpServerResponder &&responder) {
        RecordedRequest recorded;
        recorded.method = QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(
                                         int(request.method())))
                              .toUpper();
        recorded.path = request.url().path();
        recorded.query = request.query();
        recorded.headers = request.headers();
        recorded.body = request.body();
        requests.append(recorded);
        const QHttpServerResponse response =
            m_handler ? m_handler(recorded)
                      : QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        response.write(std::move(responder));
    });
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpServer::url(const QString &path) const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    url.setPath(path);
    return url;
}

QHttpServerResponse jsonResponse(const QByteArray &json, int status) {
    return QHttpServerResponse("application/json", json, QHttpServerResponse::StatusCode(status));
}
