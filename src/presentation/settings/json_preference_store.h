#pragma once

#include "preference_store.h"
#include "stored_values.h"

#include <QFile>
#include <QObject>
#include <memory>
#include <mutex>

namespace lexavo {

class SettingsFileWriter;

/// The preference store as one JSON object in a file. A change is appended at once to a journal
/// beside the file, which costs little even for long notes and survives the process being
/// killed; the file itself is rewritten atomically in the background once a burst of changes
/// has settled, and the journal emptied. Loading reads the file, then the journal. A damaged or
/// unreadable file is moved aside (never overwritten), whatever could be read from it is kept,
/// and `problem()` says what happened.
class JsonPreferenceStore : public PreferenceStore {
    Q_DECLARE_TR_FUNCTIONS(lexavo::JsonPreferenceStore)

public:
    /// A read-only store reads the file once and keeps later changes in memory: for a second
    /// process beside the app (a preview, a demo), which must not overwrite the user's file
    /// with its own stale copy, nor move it aside.
    enum class Access { ReadWrite, ReadOnly };

    explicit JsonPreferenceStore(QString filePath, Access access = Access::ReadWrite);
    /// Writes what is still waiting to the file.
    ~JsonPreferenceStore() override;

    QJsonValue value(const QString &key) const override;
    void setValue(const QString &key, const QJsonValue &value) override;
    void setText(const QString &key, const QString &text) override;
    QString problem() const override;
    void replaceOutOfRange(const QString &key, const QJsonValue &bounded) override;

    QString filePath() const { return m_path; }
    /// Where the damaged file was moved, empty when it was not.
    QString setAsidePath() const { return m_setAside; }
    QString journalPath() const { return m_path + QStringLiteral(".journal"); }
    /// Returns once every change made so far is in the file itself.
    void flush();

    /// The default location: settings.json in the per-user configuration folder.
    static QString defaultFilePath();

private:
    /// True when what was loaded is not all in a healthy settings file.
    bool load();
    bool loadFile();
    int replayJournal();
    QString setAside(const QString &path);
    void refuseWrites();
    void record(const QByteArray &line);
    void appendToJournal(const QByteArray &line);
    void collectWriterResult();
    void reportSaveFailure(const QString &reason);

    QString m_path;
    QString m_setAside;
    QString m_keptOriginal; ///< copy of the settings as loaded, before values were cut back
    QString m_problem;
    StoredValues m_values;
    qint64 m_sequence = 0; ///< the last change made, as numbered in the journal
    bool m_readOnly = false;
    bool m_writable = true;
    bool m_saveFailing = false;
    QFile m_journal;
    // Told, on this store's thread, of the background writes.
    QObject m_context;
    std::mutex m_resultMutex;
    qint64 m_written = -1;
    QString m_writeError;
    std::unique_ptr<SettingsFileWriter> m_writer;
};

} // namespace lexavo
