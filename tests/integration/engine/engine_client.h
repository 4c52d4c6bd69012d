#pragma once

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWebSocket>

// A bare transcription socket client that keeps every frame the server sends, so that tests can
// look at batches exactly as they left the server.
class EngineClient {
public:
    struct Frame {
        QJsonObject message;
        qint64 atMs = 0; ///< since the client was made
    };

    explicit EngineClient(const QUrl &socketUrl) {
        m_clock.start();
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
            m_frames.append({QJsonDocument::fromJson(text.toUtf8()).object(), m_clock.elapsed()});
        });
        m_socket.open(socketUrl);
    }

    /// Authenticates and waits for the acknowledgement (the decoder warms up first).
    bool begin(const QString &token) {
        if (!QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; },
                             5000))
            return false;
        m_socket.sendTextMessage(QStringLiteral(R"({"type":"auth","token":"%1"})").arg(token));
        return QTest::qWaitFor([this] { return acknowledged(); }, 30000);
    }

    void configure(const QJsonObject &config) {
        QJsonObject message = config;
        message.insert(QStringLiteral("type"), QStringLiteral("config"));
        m_socket.sendTextMessage(
            QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }

    /// Sends the samples in 100 ms chunks; `pace` 1 is real time, 0 as fast as possible.
    void stream(const QByteArray &pcm, double pace) {
        constexpr qsizetype chunk = 3200;
        QElapsedTimer sent;
        sent.start();
        for (qsizetype at = 0; at < pcm.size(); at += chunk) {
            m_socket.sendBinaryMessage(pcm.mid(at, chunk));
            const qint64 due = qint64(double(at + chunk) / 32.0 * pace);
            while (sent.elapsed() < due)
                QTest::qWait(int(std::min<qint64>(10, due - sent.elapsed())));
        }
        m_socket.flush();
    }

    void endOfAudio() { m_socket.sendBinaryMessage(QByteArray()); }
    qint64 now() const { return m_clock.elapsed(); }

    bool acknowledged() const {
        return std::any_of(m_frames.cbegin(), m_frames.cend(), [](const Frame &f) {
            return f.message.value(QStringLiteral("status")) == QLatin1String("authenticated");
        });
    }
    /// The server has made everything final after the end-of-audio frame.
    bool finished() const {
        return std::any_of(m_frames.cbegin(), m_frames.cend(), [](const Frame &f) {
            return f.message.value(QStringLiteral("finished")).toBool();
        });
    }
    const QList<Frame> &frames() const { return m_frames; }
    QList<Frame> batches() const {
        QList<Frame> out;
        for (const Frame &frame : m_frames) {
            if (frame.message.contains(QStringLiteral("tokens")))
                out.append(frame);
        }
        return out;
    }
    /// All final text so far of transcription (or translation) tokens, in order.
    QString finalText(bool translation = false) const {
        QString text;
        for (const Frame &frame : batches()) {
            for (const QJsonValue &value :
                 frame.message.value(QStringLiteral("tokens")).toArray()) {
                const QJsonObject token = value.toObject();
                if (token.value(QStringLiteral("is_final")).toBool() &&
                    token.contains(QStringLiteral("translation_status")) == translation)
                    text += token.value(QStringLiteral("text")).toString();
            }
        }
        return text;
    }

    QWebSocket &socket() { return m_socket; }

private:
    QWebSocket m_socket;
    QElapsedTimer m_clock;
    QList<Frame> m_frames;
};
