#include "json_preference_store.h"

#include "settings_file_writer.h"
#include "settings_journal.h"
#include "settings_salvage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace lexavo {

namespace {

// A name beside `path` that nothing uses yet, for a file kept out of the way.
QString freshAsidePath(const QString &path) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    return target;
}

// A process killed while it wrote a line leaves that line without its line break. What is
// appended next would join it and be read back as one broken line, so the unfinished line goes.
bool cutTornTail(QFile &journal) {
    constexpr qint64 chunk = 64 * 1024;
    qint64 end = journal.size();
    while (end > 0) {
        const qint64 from = std::max<qint64>(0, end - chunk);
        if (!journal.seek(from))
            return false;
        const QByteArray bytes = journal.read(end - from);
        if (bytes.size() != end - from)
            return false;
        const qsizetype lineBreak = bytes.lastIndexOf('\n');
        if (lineBreak >= 0) {
            end = from + lineBreak + 1;
            break;
        }
        end = from;
    }
    return end == journal.size() || journal.resize(end);
}

// Each sentence is translated whole; a problem is the sentences that apply, in order.
void addSentence(QString &text, const QString &sentence) {
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    text += sentence;
}

} // namespace

JsonPreferenceStore::JsonPreferenceStore(QString filePath, Access access)
    : m_path(std::move(filePath))
    , m_readOnly(access == Access::ReadOnly)
    , m_writable(!m_readOnly)
    , m_journal(journalPath()) {
    const bool onlyPartlyInTheFile = load();
    if (!m_writable)
        return;
    m_writer = std::make_unique<SettingsFileWriter>(
        m_path,
        [this](qint64 sequence, const QString &error) {
            {
                std::lock_guard lock(m_resultMutex);
                m_written = sequence;
                m_writeError = error;
            }
            QMetaObject::invokeMethod(
                &m_context, [this] { collectWriterResult(); }, Qt::QueuedConnection);
        },
        SettingsFileWriter::Timing{});
    // What only the journal or a damaged file held goes into a healthy file.
    if (onlyPartlyInTheFile)
        m_writer->schedule(m_values, m_sequence);
}

JsonPreferenceStore::~JsonPreferenceStore() {
    flush();
    m_writer.reset();
    if (m_journal.isOpen() && m_journal.size() == 0)
        m_journal.remove();
}

QString JsonPreferenceStore::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings.json"));
}

QJsonValue JsonPreferenceStore::value(const QString &key) const {
    return m_values.value(key);
}

void JsonPreferenceStore::setValue(const QString &key, const QJsonValue &value) {
    if (value.isString()) {
        setText(key, value.toString());
        return;
    }
    const auto it = m_values.values.constFind(key);
    if (it != m_values.values.cend() && *it == value)
        return; // already stored
    m_values.insert(key, value);
    if (m_writable)
        record(settingsJournal::valueRecord(m_sequence + 1, key, value));
}

void JsonPreferenceStore::setText(const QString &key, const QString &text) {
    const auto it = m_values.texts.constFind(key);
    const bool known = it != m_values.texts.cend();
    if (known && *it == text)
        return; // already stored
    // A text replacing one is journalled as the part that changed: a keystroke costs a line.
    const QByteArray line = !m_writable ? QByteArray()
                            : known ? settingsJournal::textRecord(m_sequence + 1, key, *it, text)
                                    : settingsJournal::valueRecord(m_sequence + 1, key, text);
    m_values.insertText(key, text);
    if (m_writable)
        record(line);
}

void JsonPreferenceStore::flush() {
    if (!m_writer)
        return;
    m_writer->flush();
    collectWriterResult();
}

QString JsonPreferenceStore::problem() const {
    QString text = m_problem;
    if (const QString cut = outOfRangeProblem(); !cut.isEmpty()) {
        addSentence(text, cut);
        if (!m_keptOriginal.isEmpty())
            addSentence(text, tr("The settings as they were are kept in %1.").arg(m_keptOriginal));
    }
    return text;
}

void JsonPreferenceStore::replaceOutOfRange(const QString &key, const QJsonValue &bounded) {
    // Before the first value is cut back, the settings as they were are kept whole.
    if (m_keptOriginal.isEmpty() && m_writable) {
        const QString target = freshAsidePath(m_path);
        QSaveFile copy(target);
        if (copy.open(QIODevice::WriteOnly) && copy.setPermissions(ownerOnly) &&
            copy.write(settingsFileContents(m_values, std::nullopt)) >= 0 && copy.commit())
            m_keptOriginal = target;
    }
    PreferenceStore::replaceOutOfRange(key, bounded);
}

bool JsonPreferenceStore::load() {
    const bool damaged = loadFile();
    return replayJournal() > 0 || damaged;
}

bool JsonPreferenceStore::loadFile() {
    QFile file(m_path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        m_problem = tr("Your settings file could not be read (%1); defaults are used.")
                        .arg(file.errorString());
        if (!(m_setAside = setAside(m_path)).isEmpty())
            addSentence(m_problem, tr("It was kept as %1.").arg(m_setAside));
        else
            refuseWrites(); // never overwrite a file we could not read
        return true;
    }
    const QByteArray data = file.readAll();
    file.close();

    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    const bool healthy = error.error == QJsonParseError::NoError && doc.isObject();
    QJsonObject object = healthy ? doc.object() : salvageSettings(data);
    m_sequence = std::max<qint64>(0, object.take(settingsJournal::sequenceKey).toInteger(0));
    m_values = StoredValues::from(object);
    if (healthy)
        return false;
    m_problem = tr("Your settings file was damaged; %n of its settings were recovered.", nullptr,
                   int(m_values.size()));
    if (!(m_setAside = setAside(m_path)).isEmpty())
        addSentence(m_problem, tr("The damaged file was kept as %1.").arg(m_setAside));
    else
        refuseWrites();
    return true;
}

int JsonPreferenceStore::replayJournal() {
    QFile journal(journalPath());
    if (!journal.open(QIODevice::ReadOnly))
        return 0;
    const settingsJournal::Replay replay =
        settingsJournal::replay(journal.readAll(), m_sequence, m_values);
    journal.close();
    m_sequence = replay.lastSequence;
    if (!replay.damaged)
        return replay.applied;
    // What follows the damage cannot be applied; it is kept for whoever wants to look.
    const QString kept = m_writable ? setAside(journalPath()) : QString();
    addSentence(m_problem,
                kept.isEmpty()
                    ? tr("Some of your latest changes could not be read back.")
                    : tr("Some of your latest changes could not be read back; they were kept in "
                         "%1.")
                          .arg(kept));
    return replay.applied;
}

void JsonPreferenceStore::refuseWrites() {
    m_writable = false;
    if (!m_readOnly)
        addSentence(m_problem, tr("Changes will not be saved until it can be moved."));
}

QString JsonPreferenceStore::setAside(const QString &path) {
    if (m_readOnly)
        return {};
    const QString target = freshAsidePath(path);
    if (!QFile::rename(path, target))
        return {};
    // Kept for the user to look at, and as private as it was meant to be: an older version
    // left these files readable by everyone.
    QFile::setPermissions(target, ownerOnly);
    return target;
}

void JsonPreferenceStore::record(const QByteArray &line) {
    ++m_sequence;
    appendToJournal(line);
    m_writer->schedule(m_values, m_sequence);
}

void JsonPreferenceStore::appendToJournal(const QByteArray &line) {
    if (!m_journal.isOpen()) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // Unbuffered: each change reaches the system at once, so killing the process loses none.
        if (!m_journal.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered,
                            ownerOnly) ||
            !m_journal.setPermissions(ownerOnly) || !cutTornTail(m_journal)) {
            reportSaveFailure(m_journal.errorString());
            m_journal.close();
            return;
        }
    }
    if (m_journal.write(line) != line.size())
        reportSaveFailure(m_journal.errorString());
}

void JsonPreferenceStore::collectWriterResult() {
    qint64 written = -1;
    QString error;
    {
        std::lock_guard lock(m_resultMutex);
        written = std::exchange(m_written, -1);
        error = std::exchange(m_writeError, QString());
    }
    if (written < 0)
        return;
    if (!error.isEmpty()) {
        reportSaveFailure(error);
        return;
    }
    m_saveFailing = false;
    if (written != m_sequence)
        return; // newer changes are still only in the journal
    // The file now holds everything the journal does.
    if (m_journal.isOpen())
        m_journal.resize(0);
    else
        QFile::remove(journalPath());
}

void JsonPreferenceStore::reportSaveFailure(const QString &reason) {
    m_problem = tr("Your settings could not be saved: %1.").arg(reason);
    if (!std::exchange(m_saveFailing, true))
        reportProblem(m_problem);
}

} // namespace lexavo
