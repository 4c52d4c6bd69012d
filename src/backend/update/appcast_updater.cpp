#include "appcast_updater.h"

#include "backend/http_exchange.h"
#include "domain/logging.h"
#include "domain/network_address.h"

namespace lexavo {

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
            this, [this] { emit checkFailed(tr("No secure update feed is configured.")); },
            Qt::QueuedConnection);
        return;
    }
    HttpRequest request;
    request.url = m_feedUrl;
    // Feeds list a few releases, well inside the usual limit on a body. A feed may move to
    // another host (a release server, a CDN), but never from https to plain http.
    request.redirects = QNetworkRequest::NoLessSafeRedirectPolicy;
    request.log = lcUpdate;
    m_reply =
        sendHttp(*m_network, request, this, [this](const HttpReply &reply) { received(reply); });
}

void AppcastUpdater::received(const HttpReply &reply) {
    m_reply.clear();
    if (reply.error != QNetworkReply::NoError || !reply.isSuccess()) {
        emit checkFailed(reply.errorString);
        return;
    }
    const Appcast appcast = Appcast::parse(reply.body);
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
