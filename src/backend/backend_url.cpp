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

QUrl acceptableBackendOrigin(const QUrl &configured) {
    if (!configured.isValid() || configured.host().isEmpty() || !configured.userInfo().isEmpty())
        return {};
    const QString scheme = configured.scheme().toLower();
    if (scheme != QLatin1String("https") &&
        !(scheme == QLatin1String("http") && isLoopbackHost(configured.host())))
        return {};
    QUrl origin;
    origin.setScheme(scheme);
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
