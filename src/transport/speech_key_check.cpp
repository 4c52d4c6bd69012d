#include "speech_key_check.h"

#include "domain/logging.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>

namespace lexavo {

namespace {

// The HTTP status the service answered the handshake with, or 0. QWebSocket (6.4) keeps it
// only in its error text; this one is Qt's own, untranslated in this app.
int handshakeStatus(const QString &error) {
    static const QRegularExpression status(QStringLiteral("status code: (\\d{3})"));
    return status.match(error).captured(1).toInt();
}

KeyCheckResult::Outcome outcomeOfStatus(int status) {
    switch (status) {
    case 401:
    case 403:
        return KeyCheckResult::Outcome::Refused;
    case 402:
    case 429:
        return KeyCheckResult::Outcome::AccountLimit;
    default:
        return KeyCheckResult::Outcome::Failed;
    }
}

} // namespace

void SpeechKeyCheck::run(const QUrl &service, const QString &key, QObject *receiver, Done done,
                         Millis settle, Millis timeout) {
    auto *check = new SpeechKeyCheck(service, key, settle, timeout);
    check->m_done = [receiver = QPointer<QObject>(receiver), done](const KeyCheckResult &r) {
        if (receiver)
            done(r);
    };
}

SpeechKeyCheck::SpeechKeyCheck(const QUrl &service, const QString &key, Millis settle,
                               Millis timeout) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(settle);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        finish({KeyCheckResult::Outcome::Works, {}});
    });
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        finish({KeyCheckResult::Outcome::Unreachable,
                tr("The speech service did not answer in time.")});
    });
    connect(&m_socket, &QWebSocket::connected, this, &SpeechKeyCheck::onConnected);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &SpeechKeyCheck::onMessage);
    connect(&m_socket, &QWebSocket::disconnected, this, &SpeechKeyCheck::onDisconnected);
    // A refused connection or handshake never was connected, so it is never disconnected.
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        if (!m_connected)
            onDisconnected();
    });
    QNetworkRequest request(service);
    request.setRawHeader("Authorization", "Bearer " + key.trimmed().toUtf8());
    qCInfo(lcSocket).noquote() << "checking a speech service key at"
                               << service.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    m_timeout.start(timeout);
    m_socket.open(request);
}

void SpeechKeyCheck::onConnected() {
    m_connected = true;
    // The smallest request the service takes: it is what a refused account is refused on.
    const QJsonObject start{{QStringLiteral("model"), QStringLiteral("stt-rt-v5")},
                            {QStringLiteral("audio_format"), QStringLiteral("pcm_s16le")},
                            {QStringLiteral("sample_rate"), 16000},
                            {QStringLiteral("num_channels"), 1}};
    m_socket.sendTextMessage(
        QString::fromUtf8(QJsonDocument(start).toJson(QJsonDocument::Compact)));
    m_settle.start();
}

void SpeechKeyCheck::onMessage(const QString &text) {
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QJsonValue code = message.value(QStringLiteral("error_code"));
    if (code.isUndefined() || code.isNull())
        return;
    finish(
        {outcomeOfStatus(code.toInt()), message.value(QStringLiteral("error_message")).toString()});
}

void SpeechKeyCheck::onDisconnected() {
    if (m_connected) {
        // Closed before the settle time without saying why: not a key that works.
        finish(
            {KeyCheckResult::Outcome::Failed, tr("The speech service closed the session (code %1).")
                                                  .arg(int(m_socket.closeCode()))});
        return;
    }
    if (const int status = handshakeStatus(m_socket.errorString()); status != 0) {
        finish({outcomeOfStatus(status), tr("The speech service answered HTTP %1.").arg(status)});
        return;
    }
    finish({KeyCheckResult::Outcome::Unreachable, m_socket.errorString()});
}

void SpeechKeyCheck::finish(KeyCheckResult result) {
    if (std::exchange(m_finished, true))
        return;
    m_settle.stop();
    m_timeout.stop();
    m_socket.disconnect(this);
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.sendBinaryMessage(QByteArray()); // the end of a stream that had no audio
        m_socket.close();
    } else {
        m_socket.abort();
    }
    static constexpr const char *names[] = {"works", "refused", "account limit", "unreachable",
                                            "failed"};
    qCInfo(lcSocket) << "speech service key check:" << names[int(result.outcome)];
    m_done(result);
    deleteLater();
}

} // namespace lexavo
