#include "key_server.h"

#include <QHostAddress>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>

KeyServer::KeyServer() {
    m_http.route(QStringLiteral("/certs"),
                 [this](const QHttpServerRequest &, QHttpServerResponder &&responder) {
                     ++m_requests;
                     responder.write(m_body,
                                     {{"Content-Type", "application/json; charset=UTF-8"},
                                      {"Cache-Control", m_cacheControl}},
                                     QHttpServerResponder::StatusCode::Ok);
                 });
    m_port = m_http.listen(QHostAddress::LocalHost, 0);
    if (m_port == 0)
        qFatal("cannot listen on 127.0.0.1");
}

void KeyServer::publish(const QList<const TestSigner *> &signers, int maxAgeSeconds) {
    QJsonObject certificates;
    for (const TestSigner *signer : signers)
        certificates.insert(signer->kid(), QString::fromLatin1(signer->certificatePem()));
    m_body = QJsonDocument(certificates).toJson();
    m_cacheControl =
        "public, max-age=" + QByteArray::number(maxAgeSeconds) + ", must-revalidate, no-transform";
}

QUrl KeyServer::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/certs").arg(m_port));
}
