#include "history_database.h"

#include "domain/logging.h"
#include "search_terms.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <array>

namespace lexavo {

namespace {

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The search index as the app folds it: the texts of all segments, read again.
bool fillSearchIndex(QSqlDatabase &db, QString *error) {
    QSqlQuery read(db);
    read.setForwardOnly(true);
    QSqlQuery write(db);
    if (!read.exec(QStringLiteral("SELECT id, text FROM segment")) ||
        !write.prepare(QStringLiteral("INSERT INTO segment_search(rowid, text) VALUES (?, ?)"))) {
        *error = (read.lastError().isValid() ? read : write).lastError().databaseText();
        return false;
    }
    while (read.next()) {
        write.addBindValue(read.value(0));
        write.addBindValue(SearchTerms::indexText(read.value(1).toString()));
        if (!write.exec()) {
            *error = write.lastError().databaseText();
            return false;
        }
    }
    return true;
}

struct Migration {
    QStringList statements;
    /// What SQL cannot do, run after the statements in the same transaction.
    bool (*then)(QSqlDatabase &, QString *) = nullptr;
};

// Each step takes the file from the version before it to the next; a step is never changed
// once released, later changes are new steps.
const std::array<Migration, HistoryDatabase::schemaVersion> migrations = {{
    {{
        QStringLiteral("CREATE TABLE session ("
                       " id INTEGER PRIMARY KEY,"
                       " uid TEXT NOT NULL UNIQUE,"
                       " started_at INTEGER NOT NULL,"
                       " ended_at INTEGER,"
                       " transcription_languages TEXT NOT NULL DEFAULT '',"
                       " translation_language TEXT NOT NULL DEFAULT '',"
                       " audio_source TEXT NOT NULL DEFAULT '',"
                       " engine TEXT NOT NULL DEFAULT '',"
                       " title TEXT NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE INDEX session_by_start ON session(started_at)"),
        QStringLiteral("CREATE TABLE segment ("
                       " id INTEGER PRIMARY KEY,"
                       " session_id INTEGER NOT NULL REFERENCES session(id) ON DELETE CASCADE,"
                       " pane INTEGER NOT NULL,"
                       " uid TEXT NOT NULL UNIQUE,"
                       " position INTEGER NOT NULL,"
                       " speaker INTEGER NOT NULL,"
                       " language TEXT NOT NULL DEFAULT '',"
                       " text TEXT NOT NULL,"
                       " start_ms INTEGER NOT NULL,"
                       " end_ms INTEGER NOT NULL,"
                       " after_pause INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX segment_by_session ON segment(session_id, pane, position)"),
        // The index keeps no copy of the text; it reads it from the segment table. Every term
        // is searched as a word's beginning, and short beginnings of common words match
        // thousands of terms: indexes of the first two to four letters answer those at once.
        QStringLiteral("CREATE VIRTUAL TABLE segment_search USING fts5(text, content='segment',"
                       " content_rowid='id', tokenize='unicode61 remove_diacritics 2',"
                       " prefix='2 3 4')"),
        QStringLiteral("CREATE TRIGGER segment_search_insert AFTER INSERT ON segment BEGIN"
                       " INSERT INTO segment_search(rowid, text) VALUES (new.id, new.text); END"),
        QStringLiteral("CREATE TRIGGER segment_search_delete AFTER DELETE ON segment BEGIN"
                       " INSERT INTO segment_search(segment_search, rowid, text)"
                       " VALUES ('delete', old.id, old.text); END"),
        QStringLiteral("CREATE TRIGGER segment_search_update AFTER UPDATE OF text ON segment BEGIN"
                       " INSERT INTO segment_search(segment_search, rowid, text)"
                       " VALUES ('delete', old.id, old.text);"
                       " INSERT INTO segment_search(rowid, text) VALUES (new.id, new.text); END"),
    }},
    // The index above missed whole scripts: it folded neither compatibility forms nor accents
    // outside Latin, and took a run of Chinese or Japanese characters for one word. It now
    // holds each text as the app folds it (SearchTerms::indexText), written by the writer;
    // only a deletion, which may cascade from a session, is left to a trigger. Marks stay
    // inside words, as the folded texts keep them.
    {{
         QStringLiteral("DROP TRIGGER segment_search_insert"),
         QStringLiteral("DROP TRIGGER segment_search_delete"),
         QStringLiteral("DROP TRIGGER segment_search_update"),
         QStringLiteral("DROP TABLE segment_search"),
         QStringLiteral("CREATE VIRTUAL TABLE segment_search USING fts5(text, tokenize="
                        "\"unicode61 remove_diacritics 0 categories 'L* N* Co M*'\","
                        " prefix='2 3 4')"),
         QStringLiteral("CREATE TRIGGER segment_search_delete AFTER DELETE ON segment BEGIN"
                        " DELETE FROM segment_search WHERE rowid = old.id; END"),
     },
     fillSearchIndex},
    // When each part of a segment's text arrived, so subtitles can follow the speech.
    {{
        QStringLiteral("ALTER TABLE segment ADD COLUMN progress TEXT NOT NULL DEFAULT ''"),
    }},
}};

// SQLite's primary result code of a failed statement.
int primaryCode(const QSqlError &error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

bool isDamage(const QSqlError &error) {
    constexpr int corrupt = 11;
    constexpr int notADatabase = 26;
    const int code = primaryCode(error);
    return code == corrupt || code == notADatabase;
}

const QStringList journalSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                     QStringLiteral("-journal")};

// The history holds what was said in private meetings: nobody else may read it. SQLite gives
// its journal files the mode of the database file.
bool restrictToOwner(const QString &path, QString *error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly, ownerOnly)) {
            *error = file.errorString();
            return false;
        }
    }
    for (const QString &suffix : QStringList{QString()} + journalSuffixes) {
        if (QFileInfo::exists(path + suffix) && !QFile::setPermissions(path + suffix, ownerOnly)) {
            *error = QCoreApplication::translate("lexavo::HistoryDatabase",
                                                 "its permissions cannot be restricted");
            return false;
        }
    }
    return true;
}

QString setAside(const QString &path) {
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, target))
        return {};
    for (const QString &suffix : journalSuffixes) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, target + suffix);
    }
    return target;
}

enum class Check { Healthy, Damaged, Unusable };

Check check(QSqlDatabase &db, QString *error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        *error = query.lastError().databaseText();
        return isDamage(query.lastError()) ? Check::Damaged : Check::Unusable;
    }
    if (!query.next() || query.value(0).toString() != QLatin1String("ok")) {
        *error = query.value(0).toString();
        return Check::Damaged;
    }
    return Check::Healthy;
}

bool exec(QSqlDatabase &db, const QString &statement, QString *error) {
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError().databaseText();
    return false;
}

// A session an earlier run could not finish (it was killed, or the computer went off) ends
// with its last segment; one that kept nothing is dropped.
void closeUnfinishedSessions(QSqlDatabase &db) {
    QString ignored;
    exec(db,
         QStringLiteral("DELETE FROM session WHERE ended_at IS NULL AND NOT EXISTS"
                        " (SELECT 1 FROM segment WHERE segment.session_id = session.id)"),
         &ignored);
    exec(db,
         QStringLiteral("UPDATE session SET ended_at = started_at + (SELECT MAX(end_ms) FROM"
                        " segment WHERE segment.session_id = session.id) WHERE ended_at IS NULL"),
         &ignored);
}

} // namespace

QString HistoryDatabase::defaultFilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("history.sqlite"));
}

int HistoryDatabase::userVersion(QSqlDatabase &db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool HistoryDatabase::migrate(QSqlDatabase &db, QString *error) {
    const int version = userVersion(db);
    if (version < 0) {
        *error = tr("its version cannot be read");
        return false;
    }
    if (version > schemaVersion) {
        *error = tr("it was written by a newer version of Lexavo");
        return false;
    }
    for (int step = version; step < schemaVersion; ++step) {
        if (!db.transaction()) {
            *error = db.lastError().databaseText();
            return false;
        }
        const Migration &migration = migrations[std::size_t(step)];
        for (const QString &statement : migration.statements) {
            if (!exec(db, statement, error)) {
                db.rollback();
                return false;
            }
        }
        if (migration.then && !migration.then(db, error)) {
            db.rollback();
            return false;
        }
        if (!exec(db, QStringLiteral("PRAGMA user_version = %1").arg(step + 1), error) ||
            !db.commit()) {
            db.rollback();
            return false;
        }
    }
    if (version < schemaVersion)
        qCInfo(lcHistory, "history file migrated from version %d to %d", version, schemaVersion);
    return true;
}

HistoryDatabase::Opened HistoryDatabase::openForWriting(const QString &path,
                                                        const QString &connection) {
    Opened result;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString error;
        if (!restrictToOwner(path, &error)) {
            qCWarning(lcHistory).noquote() << "history file not opened:" << error;
            result.problem =
                tr("Your session history cannot be opened (%1), so this session is not kept.")
                    .arg(error);
            return result;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        Check state = db.open() ? check(db, &error) : Check::Unusable;
        if (state == Check::Unusable && error.isEmpty())
            error = db.lastError().databaseText();
        if (state == Check::Damaged && attempt == 0) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
            result.setAsidePath = setAside(path);
            qCWarning(lcHistory).noquote()
                << "history file damaged (" + error + "):"
                << (result.setAsidePath.isEmpty()
                        ? QStringLiteral("it cannot be moved aside, nothing is kept")
                        : "set aside as " + QFileInfo(result.setAsidePath).fileName());
            if (result.setAsidePath.isEmpty()) {
                result.problem = tr("Your session history is damaged and cannot be moved aside, "
                                    "so nothing new is kept.");
                return result;
            }
            result.problem =
                tr("Your session history was damaged. It was kept as %1 and a new history was "
                   "started.")
                    .arg(QFileInfo(result.setAsidePath).fileName());
            continue;
        }
        if (state != Check::Healthy) {
            qCWarning(lcHistory).noquote() << "history file not opened:" << error;
            result.problem =
                tr("Your session history cannot be opened (%1), so nothing new is kept.")
                    .arg(error);
            return result;
        }
        result.ok = true;
        if (userVersion(db) > schemaVersion) {
            // Read it, but change nothing a newer version wrote, not even its journal mode.
            qCWarning(lcHistory, "history file of version %d is newer than %d: read only",
                      userVersion(db), schemaVersion);
            result.problem = tr("Your session history was written by a newer version of "
                                "Lexavo; it is shown but nothing new is kept.");
            return result;
        }
        // Each commit reaches the file without waiting for the disk; only a power cut, not a
        // crash of the app, can lose the last ones.
        exec(db, QStringLiteral("PRAGMA journal_mode = WAL"), &error);
        exec(db, QStringLiteral("PRAGMA synchronous = NORMAL"), &error);
        exec(db, QStringLiteral("PRAGMA foreign_keys = ON"), &error);
        if (!migrate(db, &error)) {
            qCWarning(lcHistory).noquote() << "history file not migrated:" << error;
            result.problem =
                tr("Your session history cannot be updated (%1), so nothing new is kept.")
                    .arg(error);
            return result;
        }
        closeUnfinishedSessions(db);
        result.writable = true;
        return result;
    }
    return result;
}

bool HistoryDatabase::openForReading(const QString &path, const QString &connection) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open())
        return false;
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA query_only = 1"));
}

void HistoryDatabase::close(const QString &connection) {
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace lexavo
