#include "firebase_auth_client.h"

#include "credential_store.h"
#include "identity_texts.h"
#include "json_exchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>

namespace lexavo {

namespace {

// Firebase's SDKs refresh an ID token this long before it expires; so do we.
constexpr qint64 refreshMarginSeconds = 5 * 60;

QString textOrEmpty(const QJsonObject &object, const char *key) {
    return object.value(QLatin1String(key)).toString();
}

std::optional<QString> optionalText(const QJsonObject &object, const char *key) {
    const QString value = textOrEmpty(object, key);
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

FirebaseUser userFrom(const QJsonObject &object) {
    FirebaseUser user;
    user.uid = textOrEmpty(object, "localId");
    user.email = optionalText(object, "email");
    user.displayName = optionalText(object, "displayName");
    if (const auto photo = optionalText(object, "photoUrl")) {
        const QUrl url(*photo);
        if (url.isValid())
            user.photoURL = url;
    }
    return user;
}

// Errors after which the stored refresh token can never work again.
bool isRevoked(const JsonReply &reply) {
    static const QStringList codes = {
        QStringLiteral("TOKEN_EXPIRED"),         QStringLiteral("USER_DISABLED"),
        QStringLiteral("USER_NOT_FOUND"),        QStringLiteral("INVALID_REFRESH_TOKEN"),
        QStringLiteral("MISSING_REFRESH_TOKEN"), QStringLiteral("PROJECT_NUMBER_MISMATCH"),
    };
    return reply.status >= 400 && reply.status < 500 &&
           codes.contains(googleApiErrorCode(reply.body));
}

HttpRequest jsonPost(const QUrl &url, const QJsonObject &body) {
    HttpRequest request;
    request.url = url;
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

} // namespace

FirebaseAuthClient::FirebaseAuthClient(IdentityEndpoints endpoints, CredentialStore *store,
                                       QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_endpoints(std::move(endpoints))
    , m_store(store)
    , m_network(network) {
    if (m_store)
        connect(m_store, &CredentialStore::keyringUnavailable, this,
                &FirebaseAuthClient::sessionMemoryLost);
}

void FirebaseAuthClient::restoreStoredUser(UserCallback done) {
    if (!m_store) {
        done(std::nullopt, {});
        return;
    }
    const quint64 generation = m_generation;
    m_store->read(this, [this, done, generation](const std::optional<QString> &token) {
        if (!token || generation != m_generation) {
            done(std::nullopt, {});
            return;
        }
        refresh(*token, [this, done](const QString &error) {
            if (!error.isEmpty())
                done(std::nullopt, error);
            else
                lookUp(done);
        });
    });
}

void FirebaseAuthClient::signInWithGoogle(const QString &googleIdToken,
                                          const QString &googleAccessToken, UserCallback done) {
    const quint64 generation = ++m_generation;
    // A refresh on its way belongs to the user being replaced: answer its waiters now, or
    // they and every later refresh (which joins the pending one) would wait for ever.
    finishRefresh(identityTexts::signInSuperseded());
    // The credential travels as a form-encoded string inside the JSON body.
    QByteArray postBody = "id_token=" + QUrl::toPercentEncoding(googleIdToken);
    if (!googleAccessToken.isEmpty())
        postBody += "&access_token=" + QUrl::toPercentEncoding(googleAccessToken);
    postBody += "&providerId=google.com";
    const QJsonObject body{{"postBody", QString::fromLatin1(postBody)},
                           {"requestUri", "http://localhost"},
                           {"returnSecureToken", true},
                           {"returnIdpCredential", true}};
    sendJson(*m_network, jsonPost(m_endpoints.accountsUrl(QStringLiteral("signInWithIdp")), body),
             this, [this, done, generation](const JsonReply &reply) {
                 if (generation != m_generation) {
                     done(std::nullopt, identityTexts::signInSuperseded());
                     return;
                 }
                 const QString idToken = textOrEmpty(reply.body, "idToken");
                 if (!reply.ok() || idToken.isEmpty()) {
                     done(std::nullopt, describe(reply));
                     return;
                 }
                 adoptSignIn(idToken, textOrEmpty(reply.body, "refreshToken"),
                             textOrEmpty(reply.body, "expiresIn"));
                 m_user = userFrom(reply.body);
                 done(m_user, {});
             });
}

void FirebaseAuthClient::idToken(bool forceRefresh, TextCallback done) {
    if (!m_user) {
        done(TextResult::failure(identityTexts::missingAuthenticatedUser()));
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!forceRefresh && !m_session.idToken.isEmpty() &&
        now.secsTo(m_session.expiresAt) > refreshMarginSeconds) {
        done(TextResult::success(m_session.idToken));
        return;
    }
    refresh(m_session.refreshToken, [this, done](const QString &error) {
        done(error.isEmpty() ? TextResult::success(m_session.idToken) : TextResult::failure(error));
    });
}

bool FirebaseAuthClient::remembersSignIn() const {
    return m_store && m_store->isKeyringUsable();
}

void FirebaseAuthClient::signOut() {
    ++m_generation;
    m_user.reset();
    m_session = {};
    if (m_store)
        m_store->remove();
    finishRefresh(identityTexts::missingAuthenticatedUser());
}

void FirebaseAuthClient::refresh(const QString &refreshToken,
                                 std::function<void(const QString &)> done) {
    m_refreshWaiters.append(std::move(done));
    if (m_refreshWaiters.size() > 1)
        return; // one exchange answers everybody who asked meanwhile
    HttpRequest request;
    request.url = m_endpoints.tokenUrl();
    request.contentType = "application/x-www-form-urlencoded";
    request.body =
        "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(refreshToken);
    const quint64 generation = m_generation;
    sendJson(*m_network, request, this, [this, generation](const JsonReply &reply) {
        if (generation != m_generation)
            return; // signed out or in anew meanwhile; the waiters were answered then
        const QString idToken = textOrEmpty(reply.body, "id_token");
        if (!reply.ok() || idToken.isEmpty()) {
            if (isRevoked(reply)) {
                m_session = {};
                if (m_store)
                    m_store->remove();
            }
            finishRefresh(describe(reply));
            return;
        }
        adoptSignIn(idToken, textOrEmpty(reply.body, "refresh_token"),
                    textOrEmpty(reply.body, "expires_in"));
        finishRefresh({});
    });
}

void FirebaseAuthClient::finishRefresh(const QString &error) {
    const auto waiters = std::exchange(m_refreshWaiters, {});
    for (const auto &waiter : waiters)
        waiter(error);
}

void FirebaseAuthClient::lookUp(UserCallback done) {
    const QJsonObject body{{"idToken", m_session.idToken}};
    const quint64 generation = m_generation;
    sendJson(*m_network, jsonPost(m_endpoints.accountsUrl(QStringLiteral("lookup")), body), this,
             [this, done, generation](const JsonReply &reply) {
                 const QJsonArray users = reply.body.value(QLatin1String("users")).toArray();
                 if (generation != m_generation || !reply.ok() || users.isEmpty()) {
                     done(std::nullopt, describe(reply));
                     return;
                 }
                 m_user = userFrom(users.first().toObject());
                 done(m_user, {});
             });
}

void FirebaseAuthClient::adoptSignIn(const QString &idToken, const QString &refreshToken,
                                     const QString &expiresIn) {
    bool ok = false;
    const qint64 seconds = expiresIn.toLongLong(&ok);
    m_session.idToken = idToken;
    m_session.expiresAt = QDateTime::currentDateTimeUtc().addSecs(ok ? seconds : 0);
    if (!refreshToken.isEmpty() && refreshToken != m_session.refreshToken) {
        m_session.refreshToken = refreshToken;
        if (m_store)
            m_store->write(refreshToken);
    }
}

QString FirebaseAuthClient::describe(const JsonReply &reply) const {
    if (reply.networkError)
        return *reply.networkError;
    // Only the error code is shown: the emulator's messages quote the credential they reject.
    QString code = googleApiErrorCode(reply.body);
    if (code.isEmpty() && reply.body.value(QLatin1String("needConfirmation")).toBool())
        code = QStringLiteral("NEED_CONFIRMATION");
    return identityTexts::forFirebaseError(code, reply.status);
}

} // namespace lexavo
