#include "appcast_updater.h"

#include "domain/logging.h"
#include "domain/network_address.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace lexavo {

namespace {

// Feeds list a few releases; a huge answer is not one.
constexpr qint64 maxFeedBytes = 4 << 20;
constexpr int requestTimeoutMs = 30000;

} // namespace

AppcastUpdater::AppcastUpdater(QUrl feedUrl, QString currentVersion, QNetworkAccessManager *network,
                               QObject *parent)
    : QObject(parent)
    , m_feedUrl(std::move(feedUrl))
    , m_currentVersion(std::move(currentVersion))
    , m_network(network) {}

void AppcastUpdater::checkForUpdates() {
    if (m_reply)
        return;
    if (!isSecureOrLoopback(m_feedUrl)) {
        // Reported from the event loop, like every other outcome.
        QMetaObject::invokeMethod(
            this,
            [this] { emit checkFailed(QStringLiteral("No secure update feed is configured.")); },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(m_feedUrl);
    request.setTransferTimeout(requestTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { received(reply); });
}

void AppcastUpdater::received(QNetworkReply *reply) {
    reply->deleteLater();
    m_reply.clear();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        qCWarning(lcUpdate).noquote() << "update check failed:" << status << reply->errorString();
        emit checkFailed(reply->errorString());
        return;
    }
    const Appcast appcast = Appcast::parse(reply->read(maxFeedBytes));
    if (appcast.error) {
        qCWarning(lcUpdate).noquote() << "update feed refused:" << *appcast.error;
        emit checkFailed(*appcast.error);
        return;
    }
    if (const std::optional<AppcastItem> update = appcast.bestUpdate(m_currentVersion))
        emit foundValidUpdate(*update);
    else
        emit didNotFindUpdate();
}

} // namespace lexavo
