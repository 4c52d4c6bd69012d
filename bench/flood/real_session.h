#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

/// The one legitimate client: authenticates, configures, then sends a 3.2 kB frame every
/// 100 ms, timing the acknowledgement and each frame's token (the server's engine answers every
/// frame with its number). Its parts are its children, so it can move to a thread of its own.
class RealSession : public QObject {
    Q_OBJECT
public:
    RealSession(QUrl url, QString token, int seconds);

    void start();
    bool succeeded() const;
    QString summary() const;

signals:
    void finished();

private:
    void onText(const QString &text);
    void sendFrame();
    void end(const QString &problem = {});

    QUrl m_url;
    QString m_token;
    int m_frames;
    QWebSocket m_socket;
    QElapsedTimer m_clock;
    QTimer m_pace;
    qint64 m_ackMs = -1;
    QList<qint64> m_sentAt;    ///< per frame, from the clock
    QList<qint64> m_latencyUs; ///< per answered frame
    int m_outOfOrder = 0;
    int m_lastAnswered = 0;
    QString m_problem;
    bool m_ended = false;
};
