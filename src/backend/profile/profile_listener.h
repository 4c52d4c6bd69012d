#pragma once

#include "domain/profile_source.h"
#include "domain/text_result.h"
#include "domain/timing.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

namespace lexavo {

struct HttpReply;

/// One running watch of one document: reads it now and then every interval, and hands each
/// new version (by its update time) to the handler. Deleting it ends the watch at once.
class ProfileListener : public QObject {
    Q_OBJECT
public:
    ProfileListener(QUrl document, TokenProvider idTokens, QNetworkAccessManager *network,
                    Millis interval, std::function<void(const UserProfile &)> onChange,
                    QObject *parent = nullptr);
    ~ProfileListener() override;

    void start();

private:
    void poll();
    void send(const QString &idToken);
    void received(const HttpReply &reply);

    QUrl m_document;
    TokenProvider m_idTokens;
    QNetworkAccessManager *m_network;
    std::function<void(const UserProfile &)> m_onChange;
    QTimer m_timer;
    QPointer<QNetworkReply> m_reply;
    bool m_waitingForToken = false;
    QString m_lastUpdateTime;
};

/// The profile as the account document carries it; nothing when it is not a document.
std::optional<UserProfile> profileFromDocument(const QJsonObject &document);

} // namespace lexavo
