#include "identity_endpoints.h"

#include "domain/network_address.h"

#include <QUrlQuery>

namespace lexavo {

namespace {

QUrl withKey(QUrl url, const QString &apiKey) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), QString::fromLatin1(QUrl::toPercentEncoding(apiKey)));
    url.setQuery(query);
    return url;
}

} // namespace

IdentityEndpoints IdentityEndpoints::forEnvironment(const QString &apiKey,
                                                    const QProcessEnvironment &env) {
    const QString emulator = env.value(QStringLiteral("FIREBASE_AUTH_EMULATOR_HOST")).trimmed();
    if (!emulator.isEmpty()) {
        IdentityEndpoints endpoints = forEmulator(apiKey, emulator);
        if (endpoints.identityToolkit.isValid())
            return endpoints;
    }
    return {QUrl(QStringLiteral("https://identitytoolkit.googleapis.com")),
            QUrl(QStringLiteral("https://securetoken.googleapis.com")), apiKey};
}

IdentityEndpoints IdentityEndpoints::forEmulator(const QString &apiKey,
                                                 const QString &hostAndPort) {
    const QUrl origin(QStringLiteral("http://") + hostAndPort, QUrl::StrictMode);
    if (!origin.isValid() || !isLoopbackHost(origin.host()) || !origin.path().isEmpty())
        return {{}, {}, apiKey};
    QUrl toolkit = origin;
    toolkit.setPath(QStringLiteral("/identitytoolkit.googleapis.com"));
    QUrl secure = origin;
    secure.setPath(QStringLiteral("/securetoken.googleapis.com"));
    return {toolkit, secure, apiKey};
}

QUrl IdentityEndpoints::accountsUrl(const QString &method) const {
    QUrl url = identityToolkit;
    url.setPath(url.path() + QStringLiteral("/v1/accounts:") + method);
    return withKey(url, apiKey);
}

QUrl IdentityEndpoints::tokenUrl() const {
    QUrl url = secureToken;
    url.setPath(url.path() + QStringLiteral("/v1/token"));
    return withKey(url, apiKey);
}

} // namespace lexavo
