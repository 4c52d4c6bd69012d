#pragma once

#include "domain/profile_source.h"
#include "domain/text_result.h"
#include "domain/timing.h"
#include "firestore_endpoint.h"
#include "profile_listener.h"

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;

namespace lexavo {

/// Follows the signed-in user's account document "users/<uid>" in Firestore. Firestore's
/// change stream is gRPC only, so the document is read over REST every `pollInterval` and a
/// change is reported once per new version. Nothing is cached on disk.
class ProfileService : public QObject, public ProfileSource {
    Q_OBJECT
public:
    /// `idTokens` yields the user's ID token for each read.
    ProfileService(FirestoreEndpoint endpoint, TokenProvider idTokens,
                   QNetworkAccessManager *network, Millis pollInterval, QObject *parent = nullptr);
    ~ProfileService() override;

    void startListening(const QString &uid,
                        std::function<void(const UserProfile &)> onChange) override;
    void stopListening() override;
    bool isListening() const { return bool(m_listener); }

private:
    FirestoreEndpoint m_endpoint;
    TokenProvider m_idTokens;
    QNetworkAccessManager *m_network;
    Millis m_pollInterval;
    QPointer<ProfileListener> m_listener;
};

} // namespace lexavo
