#include "access_log.h"

#include <QDateTime>
#include <QJsonDocument>

namespace lexavo::server {

void AccessLog::write(QJsonObject line) {
    if (!m_device)
        return;
    line.insert(QStringLiteral("time"),
                QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    m_device->write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace lexavo::server
