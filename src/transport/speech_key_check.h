#pragma once

#include "domain/speech_key.h"
#include "domain/timing.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <functional>

namespace lexavo {

/// One short session against the speech service to learn whether a key works: the key goes in
/// the handshake's Authorization header only, a start request follows, and a service that has
/// said nothing against either within `settle` has taken them. No audio is sent; the stream is
/// ended at once. Deletes itself once it has called back.
class SpeechKeyCheck : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const KeyCheckResult &)>;
    /// Starts the check; `done` is called once, unless `receiver` is gone by then.
    static void run(const QUrl &service, const QString &key, QObject *receiver, Done done,
                    Millis settle = Millis(1500), Millis timeout = Millis(10000));

private:
    SpeechKeyCheck(const QUrl &service, const QString &key, Millis settle, Millis timeout);
    void onConnected();
    void onMessage(const QString &text);
    void onDisconnected();
    void finish(KeyCheckResult result);

    QWebSocket m_socket;
    QTimer m_settle;
    QTimer m_timeout;
    Done m_done;
    bool m_connected = false;
    bool m_finished = false;
};

} // namespace lexavo
