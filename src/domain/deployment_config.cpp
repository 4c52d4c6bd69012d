#include "deployment_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace lexavo {

namespace {

const QString plistName = QStringLiteral("GoogleService-Info.plist");
const QString jsonName = QStringLiteral("deployment.json");

// Configuration files are small; anything larger is not ours and is not read whole.
constexpr qint64 maxConfigBytes = 1 << 20;

QByteArray readSmallFile(const QString &path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > maxConfigBytes)
        return {};
    return file.read(maxConfigBytes);
}

// The explicit path wins; otherwise the first folder holding the file.
QByteArray findFile(const QString &explicitPath, const QStringList &folders, const QString &name) {
    if (!explicitPath.isEmpty())
        return readSmallFile(explicitPath);
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFile::exists(path))
            return readSmallFile(path);
    }
    return {};
}

QString text(const QJsonObject &object, const char *key) {
    return object.value(QLatin1String(key)).toString().trimmed();
}

QUrl url(const QString &value) {
    return value.isEmpty() ? QUrl() : QUrl(value, QUrl::StrictMode);
}

} // namespace

DeploymentConfig DeploymentConfig::fromEnvironment() {
    return load(defaultSearchFolders(), QProcessEnvironment::systemEnvironment());
}

QStringList DeploymentConfig::defaultSearchFolders() {
    QStringList folders;
    if (QCoreApplication::instance())
        folders.append(QCoreApplication::applicationDirPath());
    const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!userConfig.isEmpty())
        folders.append(userConfig);
    return folders;
}

DeploymentConfig DeploymentConfig::load(const QStringList &folders,
                                        const QProcessEnvironment &env) {
    DeploymentConfig config;
    config.m_firebase = GoogleServiceInfo::fromPlist(
        findFile(env.value(QStringLiteral("LEXAVO_GOOGLE_SERVICE_INFO")), folders, plistName));

    const QJsonObject json =
        QJsonDocument::fromJson(
            findFile(env.value(QStringLiteral("LEXAVO_DEPLOYMENT_CONFIG")), folders, jsonName))
            .object();
    config.m_oauthClientSecret = text(json, "oauthClientSecret");
    config.m_oauthAuthorizationUrl = url(text(json, "oauthAuthorizationUrl"));
    config.m_oauthTokenUrl = url(text(json, "oauthTokenUrl"));
    config.m_backendUrl = url(text(json, "backendUrl"));
    config.m_updateFeedUrl = url(text(json, "updateFeedUrl"));
    config.m_speechServiceUrl = url(text(json, "speechServiceUrl"));
    const QJsonObject support = json.value(QLatin1String("support")).toObject();
    config.m_support = {text(support, "phone"), text(support, "bookingPage"),
                        text(support, "communityChat"), text(support, "email")};

    if (const QString value = env.value(QStringLiteral("LEXAVO_BACKEND_URL")).trimmed();
        !value.isEmpty())
        config.m_backendUrl = url(value);
    if (const QString value = env.value(QStringLiteral("LEXAVO_UPDATE_FEED_URL")).trimmed();
        !value.isEmpty())
        config.m_updateFeedUrl = url(value);
    if (const QString value = env.value(QStringLiteral("LEXAVO_SPEECH_SERVICE_URL")).trimmed();
        !value.isEmpty())
        config.m_speechServiceUrl = url(value);
    if (!config.m_speechServiceUrl.isValid() || config.m_speechServiceUrl.isEmpty())
        config.m_speechServiceUrl =
            QUrl(QStringLiteral("wss://stt-rt.soniox.com/transcribe-websocket"));
    return config;
}

} // namespace lexavo
