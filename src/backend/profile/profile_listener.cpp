#include "profile_listener.h"

#include "backend/http_exchange.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lexavo {

namespace {

// A profile document is tiny; a huge answer is not one and is not read.
constexpr qint64 maxDocumentBytes = 1 << 20;
constexpr int notFound = 404;

} // namespace

std::optional<UserProfile> profileFromDocument(const QJsonObject &document) {
    if (!document.contains(QLatin1String("fields")) && !document.contains(QLatin1String("name")))
        return std::nullopt;
    const QJsonObject fields = document.value(QLatin1String("fields")).toObject();
    const QJsonValue fullName =
        fields.value(QLatin1String("full_name")).toObject().value(QLatin1String("stringValue"));
    UserProfile profile;
    if (fullName.isString())
        profile.fullName = fullName.toString();
    return profile;
}

ProfileListener::ProfileListener(QUrl document, TokenProvider idTokens,
                                 QNetworkAccessManager *network, Millis interval,
                                 std::function<void(const UserProfile &)> onChange, QObject *parent)
    : QObject(parent)
    , m_document(std::move(document))
    , m_idTokens(std::move(idTokens))
    , m_network(network)
    , m_onChange(std::move(onChange)) {
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &ProfileListener::poll);
}

ProfileListener::~ProfileListener() {
    if (m_reply)
        m_reply->abort();
}

void ProfileListener::start() {
    m_timer.start();
    poll();
}

void ProfileListener::poll() {
    // One read at a time: a slow answer is not overtaken by the next tick.
    if (m_reply || m_waitingForToken || !m_idTokens || !m_document.isValid())
        return;
    m_waitingForToken = true;
    QPointer<ProfileListener> self(this);
    m_idTokens([self](const TextResult &token) {
        if (!self)
            return;
        self->m_waitingForToken = false;
        // Without a usable token the read would only be refused; it is not made.
        if (token.ok() && isSendableToken(token.text))
            self->send(token.text);
    });
}

void ProfileListener::send(const QString &idToken) {
    HttpRequest request;
    request.url = m_document;
    request.bearerToken = idToken;
    request.maxBodyBytes = maxDocumentBytes;
    request.bypassCache = true;
    request.expectedStatuses = {notFound}; // no profile made yet
    m_reply =
        sendHttp(*m_network, request, this, [this](const HttpReply &reply) { received(reply); });
}

void ProfileListener::received(const HttpReply &reply) {
    m_reply.clear();
    if (reply.status == notFound) {
        m_lastUpdateTime.clear(); // a document made again later is news again
        return;
    }
    if (reply.status != 200)
        return; // refused, failed or unreachable: the next tick tries again
    const QJsonObject document = QJsonDocument::fromJson(reply.body).object();
    const QString updateTime = document.value(QLatin1String("updateTime")).toString();
    const std::optional<UserProfile> profile = profileFromDocument(document);
    if (!profile || updateTime.isEmpty() || updateTime == m_lastUpdateTime)
        return;
    m_lastUpdateTime = updateTime;
    // Its own task: the handler never runs inside the network code, and not at all once
    // this listener has been removed.
    QMetaObject::invokeMethod(
        this, [this, value = *profile] { m_onChange(value); }, Qt::QueuedConnection);
}

} // namespace lexavo
