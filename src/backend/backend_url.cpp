#include "backend_url.h"

#include "domain/deployment_config.h"

#include <QHostAddress>

namespace lexavo {

bool isLoopbackHost(const QString &host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isSecureOrLoopback(const QUrl &url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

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
