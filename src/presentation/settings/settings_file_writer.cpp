#include "settings_file_writer.h"

#include "settings_journal.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace lexavo {

QByteArray settingsFileContents(const StoredValues &values, std::optional<qint64> sequence) {
    QJsonObject object = values.toObject();
    if (sequence)
        object.insert(settingsJournal::sequenceKey, *sequence);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

SettingsFileWriter::SettingsFileWriter(QString path, Done done, Timing timing)
    : m_path(std::move(path))
    , m_done(std::move(done))
    , m_timing(timing)
    , m_thread([this] { run(); }) {}

SettingsFileWriter::~SettingsFileWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void SettingsFileWriter::schedule(Values values, qint64 sequence) {
    {
        std::lock_guard lock(m_mutex);
        const Clock::time_point now = Clock::now();
        if (!m_pending)
            m_firstPending = now;
        m_lastPending = now;
        m_pending = Snapshot{std::move(values), sequence};
    }
    m_wake.notify_all();
}

void SettingsFileWriter::flush() {
    std::unique_lock lock(m_mutex);
    if (!m_pending && !m_writing)
        return;
    m_urgent = true;
    m_wake.notify_all();
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
}

void SettingsFileWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        if (!m_pending)
            return; // stopping with nothing left to write
        // Let a burst settle, unless someone waits for the file or the burst goes on too long.
        while (!m_urgent && !m_stopping) {
            const Clock::time_point due =
                std::min(m_lastPending + m_timing.settle, m_firstPending + m_timing.longest);
            if (Clock::now() >= due)
                break;
            m_wake.wait_until(lock, due);
        }
        Snapshot snapshot = std::move(*m_pending);
        m_pending.reset();
        m_writing = true;
        lock.unlock();
        const QString error = write(snapshot);
        if (m_done)
            m_done(snapshot.sequence, error);
        lock.lock();
        m_writing = false;
        if (!m_pending) {
            m_urgent = false;
            m_idle.notify_all();
        }
    }
}

QString SettingsFileWriter::write(const Snapshot &snapshot) const {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // Set on the new file before anything is written to it, so no other user can read it
    // even for a moment, whatever mode an older version left on the one it replaces.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly) ||
        file.write(settingsFileContents(snapshot.values, snapshot.sequence)) < 0 || !file.commit())
        return file.errorString();
    return {};
}

} // namespace lexavo
