#include "backend_url.h"

#include "domain/network_address.h"

namespace lexavo {

QUrl acceptableBackendOrigin(const QUrl &configured) {
    if (!isSecureOrLoopback(configured) || !configured.userInfo().isEmpty())
        return {};
    QUrl origin;
    origin.setScheme(configured.scheme().toLower());
    origin.setHost(configured.host());
    origin.setPort(configured.port());
    return origin;
}

QUrl endpointURL(const QUrl &base, const QString &path) {
    QUrl url = base;
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

} // namespace lexavo
