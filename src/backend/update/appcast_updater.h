#pragma once

#include "appcast.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;

namespace lexavo {

struct HttpReply;

/// Our small stand-in for a desktop update framework: reads a Sparkle appcast and reports
/// whether it offers a version newer than this one. Downloading is left to the browser.
class AppcastUpdater : public QObject {
    Q_OBJECT
public:
    AppcastUpdater(QUrl feedUrl, QString currentVersion, QNetworkAccessManager *network,
                   QObject *parent = nullptr);

    /// Starts a check unless one is running; its outcome arrives as one of the signals.
    void checkForUpdates();
    const QString &currentVersion() const { return m_currentVersion; }

signals:
    void foundValidUpdate(const lexavo::AppcastItem &item);
    void didNotFindUpdate();
    /// No answer, a bad status, or a feed that is not one; callers keep what they had.
    void checkFailed(const QString &reason);

private:
    void received(const HttpReply &reply);

    QUrl m_feedUrl;
    QString m_currentVersion;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
};

} // namespace lexavo
