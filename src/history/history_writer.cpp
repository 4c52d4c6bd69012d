/*
 * Applies changes to the history on a thread of its own. Commands are queued under a mutex, taken
 * out together as a batch and written in one transaction, and the outcome is posted to the
 * receiver's thread. `run` holds the loop and the reporting; `Connection` holds the database
 * handle, the prepared statements and the map from a running session's uid to its row id. That map
 * is filled only when a session begins here, so segments and ends for an unknown uid have no
 * effect. On stopping, the queue is emptied before the thread ends.
 */
#include "history_writer.h"

#include "domain/logging.h"
#include "search_terms.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace lexavo {

namespace {

// Merges one lambda per command type into a single visitor. `std::visit` does not compile unless
// every alternative is accepted, so a new command type cannot be forgotten in `apply`.
template<class... F> struct Overloaded : F... { using F::operator()...; };
template<class... F> Overloaded(F...) -> Overloaded<F...>;

// Qt binds a null text as NULL; the columns hold empty texts instead.
QVariant text(const QString &value) {
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

} // namespace

// The thread's own connection with its prepared statements.
class HistoryWriter::Connection {
public:
    explicit Connection(const QString &name)
        : m_db(QSqlDatabase::database(name, false))
        , m_put(m_db)
        , m_index(m_db)
        , m_remove(m_db) {
        // A segment is written again as it grows. The first insert fixes its session, pane,
        // position, speaker, start and pause; later ones replace only the language, text, end and
        // progress. Updating in place also keeps the row's id, which the search index uses as its
        // rowid.
        m_put.prepare(QStringLiteral(
            "INSERT INTO segment (session_id, pane, uid, position, speaker, language, text,"
            " start_ms, end_ms, after_pause, progress) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT (uid) DO UPDATE SET language = excluded.language,"
            " text = excluded.text, end_ms = excluded.end_ms, progress = excluded.progress"));
        // The index holds the text as searches fold it, which SQL cannot do; a deleted
        // segment leaves it through a trigger.
        m_index.prepare(QStringLiteral("INSERT OR REPLACE INTO segment_search(rowid, text)"
                                       " SELECT id, ? FROM segment WHERE uid = ?"));
        m_remove.prepare(QStringLiteral("DELETE FROM segment WHERE uid = ?"));
    }

    // Applies one batch in one transaction; the first error text when any of it failed.
    QString apply(const std::vector<Command> &batch, Changes &changes) {
        // Deleting takes extra work, before the transaction and after it, that batches without a
        // deletion are spared.
        const bool erases = std::any_of(batch.cbegin(), batch.cend(), [](const Command &c) {
            return std::holds_alternative<DeleteSession>(c) || std::holds_alternative<DeleteAll>(c);
        });
        // Must be on before the rows are deleted, so that SQLite overwrites their content with
        // zeros; `scrub` turns it off again.
        if (erases)
            exec(QStringLiteral("PRAGMA secure_delete = ON"), {});
        if (!m_db.transaction())
            return m_db.lastError().databaseText();
        // Only the newest version of a segment that grew while the thread was busy is written.
        QHash<QString, std::size_t> newestPut;
        // Inserting an existing key replaces its value, so the last index wins. With puts for a,
        // b, a at 0, 1, 2 the map holds a=2 and b=1, and the put at 0 is skipped below.
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (const auto *put = std::get_if<PutSegment>(&batch[i]))
                newestPut.insert(put->segment.uid, i);
        }
        QString firstError;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            QString error;
            std::visit(Overloaded{
                           [&](const BeginSession &c) {
                               error = begin(c.info);
                               changes.sessions = true;
                           },
                           [&](const PutSegment &c) {
                               if (newestPut.value(c.segment.uid) == i)
                                   error = put(c.sessionUid, c.segment);
                               changes.segments = true;
                           },
                           [&](const RemoveSegment &c) {
                               m_remove.addBindValue(c.uid);
                               error = run(m_remove);
                               changes.segments = true;
                           },
                           [&](const EndSession &c) {
                               error = end(c.sessionUid, c.endedAt);
                               changes.sessions = true;
                           },
                           [&](const RenameSession &c) {
                               error =
                                   exec(QStringLiteral("UPDATE session SET title = ? WHERE id = ?"),
                                        {text(c.title), c.id});
                               changes.sessions = true;
                           },
                           [&](const DeleteSession &c) {
                               error =
                                   exec(QStringLiteral("DELETE FROM session WHERE id = ?"), {c.id});
                               // The command names the row id while the map is keyed by uid, hence
                               // the walk. Once the entry is gone, segments still arriving for the
                               // deleted session are dropped by `put` and its end is ignored.
                               for (auto it = m_sessions.begin(); it != m_sessions.end();)
                                   it = it.value() == c.id ? m_sessions.erase(it) : std::next(it);
                               changes.sessions = changes.segments = true;
                           },
                           [&](const DeleteAll &) {
                               error = exec(QStringLiteral("DELETE FROM session"), {});
                               m_sessions.clear();
                               changes.sessions = changes.segments = true;
                           },
                           [](const Barrier &) {},
                       },
                       batch[i]);
            // One command that fails (a constraint, a full disk) must not take the rest of
            // the batch with it.
            if (firstError.isEmpty())
                firstError = error;
        }
        // A failed commit outranks the errors of single commands, since then nothing of the batch
        // is kept; rolling back leaves the connection ready for the next transaction.
        if (!m_db.commit()) {
            const QString error = m_db.lastError().databaseText();
            m_db.rollback();
            return error;
        }
        // Only after the commit, because the journal cannot be checkpointed from inside an open
        // write transaction.
        if (erases)
            scrub();
        return firstError;
    }

private:
    QString begin(const SessionInfo &info) {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral(
            "INSERT INTO session (uid, started_at, transcription_languages, translation_language,"
            " audio_source, engine, title) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        // The order follows the column list above. `ended_at` is left out, as `end` sets it later.
        // Languages are joined with commas, which is how the reader splits them again.
        for (const QVariant &value :
             {text(info.uid), QVariant(info.startedAt.toMSecsSinceEpoch()),
              text(info.transcriptionLanguages.join(u',')), text(info.translationLanguage),
              text(info.audioSource), text(info.engine), text(info.title)})
            query.addBindValue(value);
        if (!query.exec())
            return query.lastError().databaseText();
        // Callers know a running session only by its uid, since the row id does not exist until
        // this insert. Later puts and the end look it up here.
        m_sessions.insert(info.uid, query.lastInsertId().toLongLong());
        return {};
    }

    QString put(const QString &sessionUid, const StoredSegment &s) {
        const auto session = m_sessions.constFind(sessionUid);
        if (session == m_sessions.cend())
            return {}; // its session was deleted while it ran
        for (const QVariant &value :
             {QVariant(*session), QVariant(int(s.pane)), text(s.uid), QVariant(s.position),
              QVariant(s.speaker), text(s.language), text(s.text), QVariant(s.startMs),
              QVariant(s.endMs), QVariant(int(s.afterPause)), text(encodeProgress(s.progress))})
            m_put.addBindValue(value);
        // The segment goes first: the index statement selects the row's id by uid and would insert
        // nothing if the row were not there.
        if (QString error = run(m_put); !error.isEmpty())
            return error;
        m_index.addBindValue(SearchTerms::indexText(s.text));
        m_index.addBindValue(text(s.uid));
        return run(m_index);
    }

    QString end(const QString &sessionUid, const QDateTime &endedAt) {
        // `take` also removes the entry, so segments posted after the end are no longer stored. An
        // unknown uid gives 0, and there is nothing to close.
        const qint64 id = m_sessions.take(sessionUid);
        if (id == 0)
            return {};
        // A session that kept nothing is not worth a line in the list.
        QString error = exec(QStringLiteral("DELETE FROM session WHERE id = ? AND NOT EXISTS"
                                            " (SELECT 1 FROM segment WHERE session_id = ?)"),
                             {id, id});
        // If the session was just deleted for being empty, this update matches no row and does no
        // harm. Otherwise the row is still there and gets its end time.
        if (error.isEmpty())
            error = exec(QStringLiteral("UPDATE session SET ended_at = ? WHERE id = ?"),
                         {endedAt.toMSecsSinceEpoch(), id});
        return error;
    }

    QString exec(const QString &statement, std::initializer_list<QVariant> values) {
        QSqlQuery query(m_db);
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        return run(query);
    }

    // An empty text stands for success, here and in the methods that pass it on.
    static QString run(QSqlQuery &query) {
        if (query.exec())
            return {};
        return query.lastError().databaseText();
    }

    // What was deleted is overwritten: the search index drops the words it still kept for
    // deleted rows, and the journal that still held them is emptied.
    void scrub() {
        // Merging the index into one piece drops the entries of deleted rows. It runs while
        // `secure_delete` is still on, so the space it frees is overwritten too.
        exec(QStringLiteral("INSERT INTO segment_search(segment_search) VALUES ('optimize')"), {});
        exec(QStringLiteral("PRAGMA secure_delete = OFF"), {});
        // Comes last because the steps before it write to the journal as well; the checkpoint
        // moves its pages into the database file and cuts the journal to zero length.
        QSqlQuery checkpoint(m_db);
        checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    // Declared before the queries, which are constructed from it.
    QSqlDatabase m_db;
    QSqlQuery m_put;
    QSqlQuery m_index;
    QSqlQuery m_remove;
    QHash<QString, qint64> m_sessions; ///< running sessions by uid
};

HistoryWriter::HistoryWriter(QString path, QObject *receiver, Events events)
    : m_path(std::move(path))
    , m_receiver(receiver)
    , m_events(std::move(events))
    , m_thread([this] { run(); }) {}

// Returns only when the thread has written what was queued, because `run` leaves its loop on an
// empty queue and not on the flag alone.
HistoryWriter::~HistoryWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void HistoryWriter::post(Command command) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(command));
    }
    m_wake.notify_one();
}

// Queued calls to one receiver arrive in the order they were posted, so the opening is reported
// before any write, and a batch's changes before its barriers.
template<typename F> void HistoryWriter::notify(F &&call) {
    QMetaObject::invokeMethod(m_receiver, std::forward<F>(call), Qt::QueuedConnection);
}

void HistoryWriter::run() {
    const QString name = QStringLiteral("lexavo-history-writer-%1").arg(quintptr(this), 0, 16);
    const HistoryDatabase::Opened opened = HistoryDatabase::openForWriting(m_path, name);
    // The events are copied into the call, so running it later does not touch the writer, which
    // may be gone by then.
    notify([events = m_events, opened] {
        if (events.opened)
            events.opened(opened);
    });
    {
        // This scope ends the handle and its prepared statements before the connection is closed
        // below; Qt requires that none is left when a connection is removed.
        std::optional<Connection> connection;
        // Without a writable file the loop still runs: commands are taken and discarded, no change
        // is reported, and barriers are answered so that nobody waits forever.
        if (opened.writable)
            connection.emplace(name);
        bool failing = false;
        for (;;) {
            std::vector<Command> batch;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                if (m_queue.empty())
                    break; // stopping, and everything is written
                // Takes all that is waiting at once. The lock is released before the batch is
                // applied, so `post` never waits for the disk, and what arrives meanwhile forms
                // the next batch.
                batch.assign(std::make_move_iterator(m_queue.begin()),
                             std::make_move_iterator(m_queue.end()));
                m_queue.clear();
            }
            Changes changes;
            const QString error = connection ? connection->apply(batch, changes) : QString();
            // `failing` remembers the previous outcome, so a run of failures is reported once. For
            // error, error, success, error, the user is told at the first and the fourth batch,
            // and the third only logs the recovery.
            if (!error.isEmpty() && !std::exchange(failing, true)) {
                qCWarning(lcHistory).noquote() << "history write failed:" << error;
                const QString problem =
                    QCoreApplication::translate("lexavo::HistoryWriter",
                                                "Your session history could not be saved: %1.")
                        .arg(error);
                notify([events = m_events, problem] {
                    if (events.failed)
                        events.failed(problem);
                });
            } else if (error.isEmpty() && std::exchange(failing, false)) {
                qCInfo(lcHistory) << "history writes succeed again";
            }
            if (changes.sessions || changes.segments) {
                notify([events = m_events, changes] {
                    if (events.written)
                        events.written(changes);
                });
            }
            // Barriers do nothing inside the transaction; they are answered here, after the batch
            // has been applied.
            for (Command &command : batch) {
                if (auto *barrier = std::get_if<Barrier>(&command))
                    notify(std::move(barrier->done));
            }
        }
    }
    HistoryDatabase::close(name);
}

} // namespace lexavo
