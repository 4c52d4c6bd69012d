#include "json_preference_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace lexavo {

namespace {

// Recovers the members of a truncated file: the longest prefix that ends at a line break
// and parses once the object is closed. The file is written one member per line, so this
// loses at most the member that was being written.
QJsonObject salvage(const QByteArray &data)
{
    qsizetype cut = data.size();
    while ((cut = data.lastIndexOf('\n', cut - 1)) > 0) {
        QByteArray prefix = data.left(cut).trimmed();
        if (prefix.endsWith(','))
            prefix.chop(1);
        prefix += "\n}";
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(prefix, &error);
        if (error.error == QJsonParseError::NoError && doc.isObject())
            return doc.object();
    }
    return {};
}

} // namespace

JsonPreferenceStore::JsonPreferenceStore(QString filePath, Access access)
    : m_path(std::move(filePath))
    , m_readOnly(access == Access::ReadOnly)
    , m_writable(!m_readOnly)
{
    load();
}

QString JsonPreferenceStore::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings.json"));
}

QJsonValue JsonPreferenceStore::value(const QString &key) const
{
    return m_values.value(key);
}

void JsonPreferenceStore::setValue(const QString &key, const QJsonValue &value)
{
    m_values.insert(key, value);
    save();
}

void JsonPreferenceStore::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_problem = QStringLiteral("Your settings file could not be read (%1); defaults are used.")
                        .arg(file.errorString());
        if (setAside())
            m_problem += QStringLiteral(" It was kept as %1.").arg(m_setAside);
        else
            refuseWrites(); // never overwrite a file we could not read
        return;
    }
    const QByteArray data = file.readAll();
    file.close();

    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error == QJsonParseError::NoError && doc.isObject()) {
        m_values = doc.object();
        return;
    }
    m_values = salvage(data);
    const bool keptAside = setAside();
    m_problem = QStringLiteral("Your settings file was damaged; %1 of its settings were recovered.")
                    .arg(m_values.size());
    if (keptAside)
        m_problem += QStringLiteral(" The damaged file was kept as %1.").arg(m_setAside);
    else
        refuseWrites();
}

void JsonPreferenceStore::refuseWrites()
{
    m_writable = false;
    if (!m_readOnly)
        m_problem += QStringLiteral(" Changes will not be saved until it can be moved.");
}

bool JsonPreferenceStore::setAside()
{
    if (m_readOnly)
        return false;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(m_path, target))
        return false;
    m_setAside = target;
    return true;
}

void JsonPreferenceStore::save()
{
    if (!m_writable)
        return;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(m_values).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        m_problem = QStringLiteral("Your settings could not be saved: %1.").arg(file.errorString());
        if (!std::exchange(m_saveFailing, true))
            reportProblem(m_problem);
        return;
    }
    m_saveFailing = false;
}

} // namespace lexavo
