#include "real_session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

constexpr int frameBytes = 3200;

qint64 percentile(QList<qint64> values, double p) {
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size()))));
}

} // namespace

RealSession::RealSession(QUrl url, QString token, int seconds)
    : m_url(std::move(url))
    , m_token(std::move(token))
    , m_frames(seconds * 10)
    , m_socket(QString(), QWebSocketProtocol::VersionLatest, this)
    , m_pace(this) {
    m_pace.setTimerType(Qt::PreciseTimer);
    m_pace.setInterval(100);
    connect(&m_pace, &QTimer::timeout, this, &RealSession::sendFrame);
    connect(&m_socket, &QWebSocket::connected, this, [this] {
        m_socket.sendTextMessage(QStringLiteral(R"({"type":"auth","token":"%1"})").arg(m_token));
    });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &RealSession::onText);
    connect(&m_socket, &QWebSocket::disconnected, this, [this] {
        end(QStringLiteral("the server closed the session: %1 %2")
                .arg(m_socket.closeCode())
                .arg(m_socket.closeReason()));
    });
}

void RealSession::start() {
    m_clock.start();
    m_socket.open(m_url);
    QTimer::singleShot(std::chrono::seconds(m_frames / 10 + 15), this,
                       [this] { end(QStringLiteral("the session did not finish in time")); });
}

void RealSession::onText(const QString &text) {
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    if (m_ackMs < 0 && message.value(QStringLiteral("status")) == QLatin1String("authenticated")) {
        m_ackMs = m_clock.elapsed();
        m_socket.sendTextMessage(
            QStringLiteral(R"({"type":"config","model":"stt-rt-v4","audio_format":"pcm_s16le",)"
                           R"("sample_rate":16000,"num_channels":1,"language":"en"})"));
        m_pace.start();
        return;
    }
    const QJsonArray tokens = message.value(QStringLiteral("tokens")).toArray();
    for (const QJsonValue &token : tokens) {
        const int n = token.toObject().value(QStringLiteral("text")).toString().trimmed().toInt();
        if (n < 1 || n > m_sentAt.size())
            continue;
        m_latencyUs.append(m_clock.nsecsElapsed() / 1000 - m_sentAt.at(n - 1));
        if (n != m_lastAnswered + 1)
            ++m_outOfOrder;
        m_lastAnswered = n;
    }
    if (m_lastAnswered == m_frames)
        end();
}

void RealSession::sendFrame() {
    if (m_sentAt.size() == m_frames) {
        m_pace.stop();
        return;
    }
    m_sentAt.append(m_clock.nsecsElapsed() / 1000);
    m_socket.sendBinaryMessage(QByteArray(frameBytes, '\0'));
}

void RealSession::end(const QString &problem) {
    if (m_ended)
        return;
    m_ended = true;
    m_problem = problem;
    m_pace.stop();
    m_socket.disconnect(this);
    m_socket.close();
    emit finished();
}

bool RealSession::succeeded() const {
    return m_problem.isEmpty() && m_latencyUs.size() == m_frames && m_outOfOrder == 0;
}

QString RealSession::summary() const {
    const auto ms = [](qint64 us) { return QString::number(double(us) / 1000.0, 'f', 2); };
    QString text = QStringLiteral("real session: acknowledged after %1 ms; %2 frames sent, %3 "
                                  "tokens back, %4 out of order; token latency p50 %5 ms, p99 %6 "
                                  "ms, max %7 ms")
                       .arg(m_ackMs)
                       .arg(m_sentAt.size())
                       .arg(m_latencyUs.size())
                       .arg(m_outOfOrder)
                       .arg(ms(percentile(m_latencyUs, 0.5)), ms(percentile(m_latencyUs, 0.99)),
                            ms(percentile(m_latencyUs, 1.0)));
    if (!m_problem.isEmpty())
        text += QStringLiteral("\nproblem: ") + m_problem;
    return text;
}
