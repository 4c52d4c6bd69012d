#include "fake_speech_service.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <ctime>

namespace {

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QByteArray compact(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool hasOnlyStrings(const QJsonValue &value, std::initializer_list<const char *> keys) {
    const QJsonObject object = value.toObject();
    if (!value.isObject() || object.size() != qsizetype(keys.size()))
        return false;
    return std::all_of(keys.begin(), keys.end(), [&object](const char *key) {
        return object.value(QLatin1String(key)).isString();
    });
}

// What the service refuses in a start request's context: anything but an object of its four
// sections, each of its own type. An older plain-text context is refused too.
QString contextProblem(const QJsonObject &start) {
    if (!start.contains(QStringLiteral("context")))
        return {};
    const QJsonValue context = start.value(QStringLiteral("context"));
    if (!context.isObject())
        return QStringLiteral("Invalid context: expected an object.");
    const QJsonObject sections = context.toObject();
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        bool fits = false;
        if (key == QLatin1String("text")) {
            fits = value.isString();
        } else if (key == QLatin1String("terms")) {
            const QJsonArray terms = value.toArray();
            fits = value.isArray() && std::all_of(terms.begin(), terms.end(),
                                                  [](const QJsonValue &t) { return t.isString(); });
        } else if (key == QLatin1String("general") || key == QLatin1String("translation_terms")) {
            const QJsonArray pairs = value.toArray();
            const bool general = key == QLatin1String("general");
            fits = value.isArray() &&
                   std::all_of(pairs.begin(), pairs.end(), [general](const QJsonValue &p) {
                       return general ? hasOnlyStrings(p, {"key", "value"})
                                      : hasOnlyStrings(p, {"source", "target"});
                   });
        }
        if (!fits)
            return QStringLiteral("Invalid context: unexpected field '%1'.").arg(key);
    }
    return {};
}

} // namespace

class FakeSpeechService::Worker : public QObject {
public:
    explicit Worker(Behaviour behaviour)
        : m_behaviour(behaviour)
        , m_server(QStringLiteral("fake speech service"), QWebSocketServer::NonSecureMode, this) {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QWebSocketServer::newConnection, this, &Worker::accept);
    }
    ~Worker() override { qDeleteAll(m_sockets); }

    QUrl url() const {
        return QUrl(
            QStringLiteral("ws://127.0.0.1:%1/transcribe-websocket").arg(m_server.serverPort()));
    }
    QList<Stream> streams() const {
        QMutexLocker lock(&m_mutex);
        return m_streams;
    }
    QWebSocket *socket(int index) const { return m_sockets.value(index); }
    void setAcceptedKey(const QByteArray &key) { m_behaviour.acceptedKey = key; }

private:
    void accept() {
        while (QWebSocket *socket = m_server.nextPendingConnection()) {
            const int index = int(m_sockets.size());
            m_sockets.append(socket);
            {
                QMutexLocker lock(&m_mutex);
                Stream stream;
                stream.authorization = socket->request().rawHeader("Authorization");
                m_streams.append(stream);
            }
            connect(socket, &QWebSocket::textMessageReceived, this,
                    [this, index](const QString &text) { onText(index, text.toUtf8()); });
            connect(socket, &QWebSocket::binaryMessageReceived, this,
                    [this, index](const QByteArray &frame) { onBinary(index, frame); });
            connect(socket, &QWebSocket::disconnected, this, [this, index, socket] {
                QMutexLocker lock(&m_mutex);
                m_streams[index].open = false;
                m_streams[index].closeCode = int(socket->closeCode());
            });
            refuseIfBarred(index, *socket);
        }
    }

    // The key comes with the connection, so the service answers for it before any request.
    void refuseIfBarred(int index, QWebSocket &socket) {
        QJsonObject error;
        if (!m_behaviour.acceptedKey.isEmpty() &&
            socket.request().rawHeader("Authorization") != "Bearer " + m_behaviour.acceptedKey)
            error = {
                {QStringLiteral("error_code"), 401},
                {QStringLiteral("error_type"), QStringLiteral("unauthenticated")},
                {QStringLiteral("error_message"), QStringLiteral("Invalid API key provided.")}};
        else if (m_behaviour.accountError == 402)
            error = {{QStringLiteral("error_code"), 402},
                     {QStringLiteral("error_type"), QStringLiteral("insufficient_balance")},
                     {QStringLiteral("error_message"),
                      QStringLiteral("Your organization has no credit left.")}};
        else if (m_behaviour.accountError)
            error = {{QStringLiteral("error_code"), *m_behaviour.accountError},
                     {QStringLiteral("error_type"), QStringLiteral("quota_exceeded")},
                     {QStringLiteral("error_message"),
                      QStringLiteral("Your organization is over its usage quota.")}};
        if (error.isEmpty())
            return;
        {
            QMutexLocker lock(&m_mutex);
            m_streams[index].refused = true;
        }
        socket.sendTextMessage(QString::fromUtf8(compact(error)));
        socket.close();
    }

    void onText(int index, const QByteArray &text) {
        QString refusal;
        {
            QMutexLocker lock(&m_mutex);
            Stream &stream = m_streams[index];
            if (stream.startText.isEmpty()) {
                stream.startText = text;
                stream.start = QJsonDocument::fromJson(text).object();
                refusal = contextProblem(stream.start);
                stream.refused = !refusal.isEmpty();
                if (refusal.isEmpty() && overConcurrencyLimit(index)) {
                    stream.refused = true;
                    lock.unlock();
                    refuseOverLimit(index);
                    return;
                }
            } else if (QJsonDocument::fromJson(text).object().value(QStringLiteral("type")) ==
                       QLatin1String("keepalive")) {
                ++stream.keepalives;
            } else {
                stream.texts.append(text);
            }
        }
        if (refusal.isEmpty())
            return;
        // As the service does with a start request it cannot take: an error, then close. The
        // close reports back through the stream, so the lock is not held here.
        QWebSocket *socket = m_sockets.at(index);
        socket->sendTextMessage(QString::fromUtf8(compact(
            {{QStringLiteral("error_code"), 400}, {QStringLiteral("error_message"), refusal}})));
        socket->close();
    }

    // Streams that count against the account's limit: started, open, not refused. Called with
    // the lock held.
    bool overConcurrencyLimit(int index) const {
        if (!m_behaviour.maxConcurrentStreams)
            return false;
        int running = 0;
        for (int i = 0; i < m_streams.size(); ++i)
            if (i != index && m_streams[i].open && !m_streams[i].refused &&
                !m_streams[i].startText.isEmpty())
                ++running;
        return running >= *m_behaviour.maxConcurrentStreams;
    }

    // The service's answer to a stream over the limit: a 429 error of its kind, then close.
    void refuseOverLimit(int index) {
        QWebSocket *socket = m_sockets.at(index);
        socket->sendTextMessage(QString::fromUtf8(
            compact({{QStringLiteral("error_code"), 429},
                     {QStringLiteral("error_type"), QStringLiteral("limit_exceeded")},
                     {QStringLiteral("error_message"),
                      QStringLiteral("Too many concurrent requests for this account.")}})));
        socket->close();
    }

    void onBinary(int index, const QByteArray &frame) {
        QWebSocket *socket = m_sockets.at(index);
        int number = 0;
        std::optional<qint64> processed;
        {
            QMutexLocker lock(&m_mutex);
            Stream &stream = m_streams[index];
            if (frame.isEmpty()) {
                stream.ended = true;
            } else {
                if (m_behaviour.processingPace) {
                    if (stream.audioFrames == 0)
                        m_firstAudioNs[index] = monotonicNs();
                    const double workedMs = double(monotonicNs() - m_firstAudioNs[index]) / 1e6 *
                                            *m_behaviour.processingPace;
                    processed = std::min(qint64(workedMs), (stream.audioBytes + frame.size()) / 32);
                    stream.reportedMs = *processed;
                }
                stream.audioBytes += frame.size();
                number = ++stream.audioFrames;
                if (!m_behaviour.countOnly) {
                    stream.audioHeads.append(frame.left(16));
                    stream.audioArrivalNs.append(monotonicNs());
                }
            }
        }
        if (frame.isEmpty()) {
            if (m_behaviour.finishOnEnd) {
                socket->sendTextMessage(
                    QString::fromUtf8(compact({{QStringLiteral("tokens"), QJsonArray()},
                                               {QStringLiteral("finished"), true}})));
                socket->close();
            }
            return;
        }
        if (processed)
            socket->sendTextMessage(
                QString::fromUtf8(compact({{QStringLiteral("tokens"), QJsonArray()},
                                           {QStringLiteral("total_audio_proc_ms"), *processed}})));
        if (m_behaviour.echo) {
            const QJsonObject token{{QStringLiteral("text"), QStringLiteral(" %1").arg(number)},
                                    {QStringLiteral("is_final"), true},
                                    {QStringLiteral("speaker"), QStringLiteral("1")}};
            socket->sendTextMessage(
                QString::fromUtf8(compact({{QStringLiteral("tokens"), QJsonArray{token}}})));
        }
    }

    Behaviour m_behaviour;
    QWebSocketServer m_server;
    QList<QWebSocket *> m_sockets;
    mutable QMutex m_mutex;
    QList<Stream> m_streams;
    QHash<int, qint64> m_firstAudioNs; ///< per stream
};

FakeSpeechService::FakeSpeechService()
    : FakeSpeechService(Behaviour{}) {}

FakeSpeechService::FakeSpeechService(Behaviour behaviour) {
    // Everything the service owns is made, used and destroyed on its own thread.
    m_thread.start();
    QObject anchor;
    anchor.moveToThread(&m_thread);
    QMetaObject::invokeMethod(
        &anchor, [this, behaviour] { m_worker = new Worker(behaviour); },
        Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        &anchor, [&anchor] { anchor.moveToThread(QCoreApplication::instance()->thread()); },
        Qt::BlockingQueuedConnection);
}

FakeSpeechService::~FakeSpeechService() {
    QMetaObject::invokeMethod(
        m_worker, [this] { delete m_worker; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QUrl FakeSpeechService::url() const {
    return m_worker->url();
}

QList<FakeSpeechService::Stream> FakeSpeechService::streams() const {
    return m_worker->streams();
}

void FakeSpeechService::onStream(int stream, const std::function<void(QWebSocket &)> &action) {
    QMetaObject::invokeMethod(
        m_worker,
        [this, stream, &action] {
            if (QWebSocket *socket = m_worker->socket(stream))
                action(*socket);
        },
        Qt::BlockingQueuedConnection);
}

void FakeSpeechService::send(int stream, const QByteArray &text) {
    onStream(stream,
             [&text](QWebSocket &socket) { socket.sendTextMessage(QString::fromUtf8(text)); });
}

void FakeSpeechService::sendLarge(int stream, qint64 bytes, qint64 frameBytes) {
    onStream(stream, [bytes, frameBytes](QWebSocket &socket) {
        socket.setOutgoingFrameSize(quint64(frameBytes));
        socket.sendTextMessage(QString(bytes, QLatin1Char('x')));
        socket.flush();
    });
}

void FakeSpeechService::close(int stream, int code) {
    onStream(stream,
             [code](QWebSocket &socket) { socket.close(QWebSocketProtocol::CloseCode(code)); });
}

void FakeSpeechService::drop(int stream) {
    onStream(stream, [](QWebSocket &socket) { socket.abort(); });
}

void FakeSpeechService::setAcceptedKey(const QByteArray &key) {
    QMetaObject::invokeMethod(
        m_worker, [this, key] { m_worker->setAcceptedKey(key); }, Qt::BlockingQueuedConnection);
}

void FakeSpeechService::stall(std::chrono::milliseconds time) {
    QMetaObject::invokeMethod(
        m_worker, [time] { QThread::msleep(ulong(time.count())); }, Qt::QueuedConnection);
}
