#include "google_service_info.h"

#include <QXmlStreamReader>

namespace lexavo {

namespace {

// Reads the top-level <dict> of a plist: <key>NAME</key> followed by its value element.
// Nested dictionaries and arrays are skipped whole; only <string> values are kept.
void readDict(QXmlStreamReader &xml, GoogleServiceInfo &info) {
    QString key;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("key")) {
            key = xml.readElementText().trimmed();
            continue;
        }
        if (xml.name() == QLatin1String("string")) {
            const QString value = xml.readElementText().trimmed();
            if (key == QLatin1String("CLIENT_ID"))
                info.clientId = value;
            else if (key == QLatin1String("API_KEY"))
                info.apiKey = value;
            else if (key == QLatin1String("PROJECT_ID"))
                info.projectId = value;
        } else {
            xml.skipCurrentElement();
        }
        key.clear();
    }
}

} // namespace

GoogleServiceInfo GoogleServiceInfo::fromPlist(const QByteArray &data) {
    GoogleServiceInfo info;
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
        return {};
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("dict"))
        return {};
    readDict(xml, info);
    if (xml.hasError())
        return {};
    return info;
}

} // namespace lexavo
