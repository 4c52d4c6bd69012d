#pragma once

#include "test_signer.h"

#include <QHttpServer>
#include <QList>
#include <QUrl>

/// Publishes certificates on 127.0.0.1 as Google publishes its token signing keys: a JSON object
/// of PEM certificates by key id, with a Cache-Control max-age.
class KeyServer {
public:
    KeyServer();

    void publish(const QList<const TestSigner *> &signers, int maxAgeSeconds = 3600);
    QUrl url() const;
    int requests() const { return m_requests; }

private:
    QHttpServer m_http;
    QByteArray m_body;
    QByteArray m_cacheControl;
    quint16 m_port = 0;
    int m_requests = 0;
};
