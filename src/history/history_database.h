#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlDatabase;

namespace lexavo {

/// The history file: where it lives, how it is opened, checked and brought to the current
/// schema. Each connection belongs to the thread that opened it.
class HistoryDatabase {
    Q_DECLARE_TR_FUNCTIONS(lexavo::HistoryDatabase)

public:
    /// The schema this build writes (`PRAGMA user_version`).
    static constexpr int schemaVersion = 3;

    struct Opened {
        bool ok = false;
        /// False when the file is usable only for reading (written by a newer version).
        bool writable = false;
        /// What the user is told: a damaged file moved aside, a file that cannot be opened.
        QString problem;
        /// Where a damaged file was moved, empty otherwise.
        QString setAsidePath;
    };

    /// `history.sqlite` under the per-user data location.
    static QString defaultFilePath();

    /// Opens `path` for writing under `connection`, creating it readable by the user only. A
    /// file that is not a database, or fails its check, is moved aside (with its journal) and
    /// a new one started; a file that cannot be opened is left as it is. Brings the schema up
    /// to date and closes sessions an earlier run left open.
    static Opened openForWriting(const QString &path, const QString &connection);
    /// Opens an existing history for reading under `connection`.
    static bool openForReading(const QString &path, const QString &connection);
    /// Closes and forgets `connection`.
    static void close(const QString &connection);

    /// Runs the migrations from the file's version up to `schemaVersion`, each in its own
    /// transaction. False, with `error` set, when one fails or the file is newer.
    static bool migrate(QSqlDatabase &db, QString *error);
    static int userVersion(QSqlDatabase &db);
};

} // namespace lexavo
