#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace lexavo {

/// One release offered by a Sparkle appcast.
struct AppcastItem {
    QString title;
    QString version;            ///< sparkle:version, what is compared
    QString shortVersionString; ///< sparkle:shortVersionString, what is shown
    QUrl downloadUrl;           ///< the enclosure
    QUrl releaseNotesUrl;       ///< sparkle:releaseNotesLink
    QString releaseNotes;       ///< the item's description (HTML)
    QString os;                 ///< the enclosure's sparkle:os, empty when not given

    QString displayVersion() const {
        return shortVersionString.isEmpty() ? version : shortVersionString;
    }
};

/// An appcast read from its XML; `error` is set when the text is not an RSS feed at all.
struct Appcast {
    QList<AppcastItem> items;
    std::optional<QString> error;

    /// Items without a version or without a safe download address (https, or http on this
    /// machine) are left out: they could be neither compared nor opened.
    static Appcast parse(const QByteArray &xml);

    /// The newest item for this platform that is newer than `currentVersion`.
    std::optional<AppcastItem> bestUpdate(const QString &currentVersion,
                                          const QString &platform = QStringLiteral("linux")) const;
};

} // namespace lexavo
