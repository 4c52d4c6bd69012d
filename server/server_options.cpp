#include "server_options.h"

#include "api/libre_translator.h"
#include "api/word_list_translator.h"
#include "domain/network_address.h"
#include "ondevice/apertium_translator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace lexavo::server {

namespace {

const QString configOption = QStringLiteral("--config");

std::optional<QString> configPath(const QStringList &arguments, QString *error) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == configOption) {
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("--config needs a file");
                return std::nullopt;
            }
            return arguments[i + 1];
        }
        if (arguments[i].startsWith(configOption + QLatin1Char('=')))
            return arguments[i].mid(configOption.size() + 1);
    }
    return QString();
}

bool appendSetting(const QString &name, const QJsonValue &value, QStringList *out) {
    const QString option = QStringLiteral("--") + name;
    switch (value.type()) {
    case QJsonValue::Bool:
        if (value.toBool())
            out->append(option);
        return true;
    case QJsonValue::String:
        out->append(option + QLatin1Char('=') + value.toString());
        return true;
    case QJsonValue::Double:
        out->append(option + QLatin1Char('=') + QString::number(value.toInteger()));
        return true;
    case QJsonValue::Array:
        for (const QJsonValue &element : value.toArray()) {
            if (element.isArray() || element.isObject() || !appendSetting(name, element, out))
                return false;
        }
        return true;
    case QJsonValue::Object: { // "limit": {"max-audio-frame": 65536}
        const QJsonObject settings = value.toObject();
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            out->append(option + QLatin1Char('=') + it.key() + QLatin1Char('=') +
                        it.value().toVariant().toString());
        return true;
    }
    default:
        return false;
    }
}

} // namespace

std::optional<QStringList> withConfigFile(const QStringList &arguments, QString *error) {
    const std::optional<QString> path = configPath(arguments, error);
    if (!path)
        return std::nullopt;
    if (path->isEmpty())
        return arguments;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error =
            QStringLiteral("cannot read the configuration %1: %2").arg(*path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("the configuration %1 is not a JSON object: %2")
                     .arg(*path, parseError.errorString());
        return std::nullopt;
    }
    QStringList merged{arguments.value(0)};
    const QJsonObject settings = document.object();
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it) {
        if (it.key() == QLatin1String("config") || !appendSetting(it.key(), it.value(), &merged)) {
            *error = QStringLiteral("the configuration %1 cannot set \"%2\" that way")
                         .arg(*path, it.key());
            return std::nullopt;
        }
    }
    merged.append(arguments.mid(1));
    return merged;
}

std::optional<ListenAddress> ListenAddress::parse(const QString &text, QString *error) {
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    QString host = text.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    const uint port = text.mid(colon + 1).toUInt(&ok);
    ListenAddress out;
    out.address = QHostAddress(host);
    if (colon <= 0 || !ok || port > 65535 || out.address.isNull()) {
        *error = QStringLiteral("--listen takes <address>:<port>, as 0.0.0.0:8080 or [::]:8080; "
                                "not \"%1\"")
                     .arg(text);
        return std::nullopt;
    }
    out.port = quint16(port);
    return out;
}

std::shared_ptr<const TextTranslator> chooseTranslator(const QString &choice,
                                                       const QString &keyFile, QString *error) {
    if (choice == QLatin1String("word-list"))
        return std::make_shared<WordListTranslator>();
    if (choice == QLatin1String("apertium"))
        return std::make_shared<ApertiumTranslator>();
    const QString prefix = QStringLiteral("libretranslate=");
    if (!choice.startsWith(prefix)) {
        *error = QStringLiteral("--translator is word-list, apertium or libretranslate=<url>");
        return nullptr;
    }
    const QUrl url(choice.mid(prefix.size()));
    if (!isSecureOrLoopback(url)) {
        *error = QStringLiteral("the LibreTranslate URL must be https:// (or http:// on this "
                                "machine)");
        return nullptr;
    }
    QByteArray key;
    if (!keyFile.isEmpty()) {
        QFile file(keyFile);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read the translator key file %1: %2")
                         .arg(keyFile, file.errorString());
            return nullptr;
        }
        key = file.readAll().trimmed();
    }
    return std::make_shared<LibreTranslator>(url, key);
}

} // namespace lexavo::server
