#pragma once

#include "domain/url_opener.h"

#include <QNetworkAccessManager>
#include <QUrl>
#include <functional>

/// Plays the user's browser for an OAuth flow: opens the URL it is handed and follows
/// redirects hop by hop, so a test can tamper with a hop the way an attacker's page would.
class ScriptedBrowser : public lexavo::UrlOpener {
public:
    /// Called with each redirect target before it is fetched; returns the URL to fetch.
    std::function<QUrl(const QUrl &)> tamper;
    /// When false the browser receives the URL and does nothing, like a closed tab.
    bool visits = true;
    /// When false the application is told that no browser could be started.
    bool starts = true;

    QList<QUrl> opened;  ///< every URL the application asked to open
    QList<QUrl> fetched; ///< every URL the browser fetched
    int lastStatus = 0;
    QByteArray lastBody;

    bool open(const QUrl &url) override;

private:
    void fetch(const QUrl &url, int hopsLeft);

    QNetworkAccessManager m_network;
};
