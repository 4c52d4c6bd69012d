#include "scripted_browser.h"

#include <QNetworkReply>

bool ScriptedBrowser::open(const QUrl &url) {
    if (!starts)
        return false;
    opened.append(url);
    if (visits)
        fetch(tamper ? tamper(url) : url, 5);
    return true;
}

void ScriptedBrowser::fetch(const QUrl &url, int hopsLeft) {
    fetched.append(url);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, hopsLeft] {
        reply->deleteLater();
        lastStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        lastBody = reply->readAll();
        const QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
        if (lastStatus / 100 == 3 && location.isValid() && hopsLeft > 0) {
            const QUrl next = reply->url().resolved(location);
            fetch(tamper ? tamper(next) : next, hopsLeft - 1);
        }
    });
}
