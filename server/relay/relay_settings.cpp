#include "relay_settings.h"

#include <QFile>
#include <cstdlib>
#include <cstring>

namespace lexavo::server {

QString RelaySettings::loadKey(const QString &path) {
    if (!path.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read the speech service key file %1: %2")
                .arg(path, file.errorString());
        key = file.readAll().trimmed();
        if (key.isEmpty())
            return QStringLiteral("the speech service key file %1 is empty").arg(path);
        return {};
    }
    char *value = std::getenv(keyVariable);
    if (!value || !*value)
        return QStringLiteral("the relay engine needs the speech service key: --upstream-key-file "
                              "<file> or the environment variable %1")
            .arg(QLatin1String(keyVariable));
    key = QByteArray(value).trimmed();
    // Programs this one starts never see it, nor does /proc/<pid>/environ afterwards.
    std::memset(value, 0, std::strlen(value));
    qunsetenv(keyVariable);
    return key.isEmpty() ? QStringLiteral("%1 is empty").arg(QLatin1String(keyVariable))
                         : QString();
}

QString RelaySettings::mapModel(const QString &assignment) {
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    const QString app = assignment.left(equals).trimmed();
    const QString service = assignment.mid(equals + 1).trimmed();
    if (equals <= 0 || app.isEmpty() || service.isEmpty())
        return QStringLiteral("--upstream-model takes <app model>=<service model>, not \"%1\"")
            .arg(assignment);
    models.insert(app, service);
    return {};
}

} // namespace lexavo::server
