/*
 * Reads a Sparkle update feed into a list of releases and picks the one to offer. parse walks rss,
 * channel and item with a single forward-only reader, which readItem and readEnclosure share, so
 * each step has to leave that reader where the next expects it. bestUpdate then works on the
 * finished list alone, comparing by version and not by feed order.
 */
#include "appcast.h"

#include "domain/network_address.h"
#include "sparkle_version.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace lexavo {

namespace {

const QString sparkleNamespace =
    QStringLiteral("http://www.andymatuschak.org/xml-namespaces/sparkle");

// Compares the namespace address, not the prefix, so a feed may bind it to a prefix other than
// "sparkle".
bool isSparkle(const QXmlStreamReader &xml, const char *name) {
    return xml.namespaceUri() == sparkleNamespace && xml.name() == QLatin1String(name);
}

void readEnclosure(const QXmlStreamReader &xml, AppcastItem &item) {
    const QXmlStreamAttributes attributes = xml.attributes();
    item.downloadUrl = QUrl(attributes.value(QLatin1String("url")).toString().trimmed());
    item.os = attributes.value(sparkleNamespace, QLatin1String("os")).toString().trimmed();
    // Older feeds carry the versions on the enclosure; elements of the item take precedence.
    if (item.version.isEmpty())
        item.version =
            attributes.value(sparkleNamespace, QLatin1String("version")).toString().trimmed();
    // The emptiness test keeps an element read before the enclosure; one read after it simply
    // overwrites this value, so the element wins in either order.
    if (item.shortVersionString.isEmpty())
        item.shortVersionString =
            attributes.value(sparkleNamespace, QLatin1String("shortVersionString"))
                .toString()
                .trimmed();
}

AppcastItem readItem(QXmlStreamReader &xml) {
    AppcastItem item;
    // Each branch must consume its element up to the end tag, because readNextStartElement returns
    // false at the next end tag and the loop would take that for the end of the item.
    while (xml.readNextStartElement()) {
        if (isSparkle(xml, "version")) {
            item.version = xml.readElementText().trimmed();
        } else if (isSparkle(xml, "shortVersionString")) {
            item.shortVersionString = xml.readElementText().trimmed();
        } else if (isSparkle(xml, "releaseNotesLink")) {
            const QUrl notes(xml.readElementText().trimmed());
            // A refused notes link costs only the link; the item itself stays.
            if (isSecureOrLoopback(notes))
                item.releaseNotesUrl = notes;
        } else if (xml.namespaceUri().isEmpty() && xml.name() == QLatin1String("title")) {
            item.title = xml.readElementText().trimmed();
        } else if (xml.namespaceUri().isEmpty() && xml.name() == QLatin1String("description")) {
            // HTML has to be escaped or in CDATA here: a real child element makes readElementText
            // raise an error, and parse then rejects the whole feed.
            item.releaseNotes = xml.readElementText().trimmed();
        } else if (xml.namespaceUri().isEmpty() && xml.name() == QLatin1String("enclosure")) {
            readEnclosure(xml, item);
            // readEnclosure looks at attributes only, so the reader still stands on the start tag.
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    return item;
}

} // namespace

Appcast Appcast::parse(const QByteArray &data) {
    Appcast appcast;
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("rss")) {
        appcast.error =
            QCoreApplication::translate("lexavo::Appcast", "The update feed is not an RSS feed.");
        return appcast;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("channel")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("item")) {
                xml.skipCurrentElement();
                continue;
            }
            AppcastItem item = readItem(xml);
            if (!item.version.isEmpty() && isSecureOrLoopback(item.downloadUrl))
                appcast.items.append(item);
        }
    }
    // An error may surface after some items were read, as in a truncated feed; those are dropped
    // so that no release is offered from a partial list.
    if (xml.hasError()) {
        appcast.items.clear();
        appcast.error =
            QCoreApplication::translate("lexavo::Appcast", "The update feed is not well-formed: %1")
                .arg(xml.errorString());
    }
    return appcast;
}

std::optional<AppcastItem> Appcast::bestUpdate(const QString &currentVersion,
                                               const QString &platform) const {
    std::optional<AppcastItem> best;
    for (const AppcastItem &item : items) {
        // An item that names no system suits every platform.
        if (!item.os.isEmpty() && item.os.compare(platform, Qt::CaseInsensitive) != 0)
            continue;
        if (compareSparkleVersions(item.version, currentVersion) <= 0)
            continue;
        // With current version 1.0 and items 1.1, 1.3 and 1.2, best goes from 1.1 to 1.3 and stays
        // there. Between equal versions the earlier item is kept.
        if (!best || compareSparkleVersions(item.version, best->version) > 0)
            best = item;
    }
    return best;
}

} // namespace lexavo
