#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace lexavo::server {

class TextTranslator;

/// The command line with a configuration file's settings in front: `--config <file>` names a
/// JSON object whose keys are option names ("engine": "relay", "limit": ["a=1"], "access-log":
/// true), so that anything the command line sets as well wins. Returns nothing, with `error`
/// set, when the file cannot be read or is not such an object.
std::optional<QStringList> withConfigFile(const QStringList &arguments, QString *error);

/// Where to listen: "host:port" or "[v6]:port".
struct ListenAddress {
    QHostAddress address{QHostAddress::LocalHost};
    quint16 port = 0;
    static std::optional<ListenAddress> parse(const QString &text, QString *error);
};

/// The translator behind /api/translate/ chosen by --translator: "word-list", "apertium" or
/// "libretranslate=<url>" (https, or http on this machine), with the key file for the last.
std::shared_ptr<const TextTranslator> chooseTranslator(const QString &choice,
                                                       const QString &keyFile, QString *error);

} // namespace lexavo::server
