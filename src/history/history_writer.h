#pragma once

#include "history_database.h"
#include "history_types.h"

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <variant>

namespace lexavo {

/// Writes the history on a thread of its own, so nobody waits for the disk. Commands are
/// queued in order and applied as soon as the thread is free, all that waited in one
/// transaction; successive versions of a growing segment collapse into the newest.
class HistoryWriter {
public:
    struct BeginSession {
        SessionInfo info;
    };
    struct PutSegment {
        QString sessionUid;
        StoredSegment segment;
    };
    struct RemoveSegment {
        QString uid;
    };
    struct EndSession {
        QString sessionUid;
        QDateTime endedAt;
    };
    struct RenameSession {
        qint64 id = 0;
        QString title;
    };
    struct DeleteSession {
        qint64 id = 0;
    };
    struct DeleteAll {};
    /// Runs `done` on the receiver's thread once everything queued before it is written.
    struct Barrier {
        std::function<void()> done;
    };
    using Command = std::variant<BeginSession, PutSegment, RemoveSegment, EndSession, RenameSession,
                                 DeleteSession, DeleteAll, Barrier>;

    /// What a written batch changed.
    struct Changes {
        bool sessions = false; ///< sessions began, ended, were renamed or deleted
        bool segments = false;
    };
    /// Called on the receiver's thread.
    struct Events {
        std::function<void(const HistoryDatabase::Opened &)> opened;
        std::function<void(Changes)> written;
        /// A batch could not be written; once until writing works again.
        std::function<void(const QString &problem)> failed;
    };

    /// Starts the thread, which opens `path` first. `receiver` must outlive this writer.
    HistoryWriter(QString path, QObject *receiver, Events events);
    /// Writes what is still queued, then ends the thread.
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter &) = delete;
    HistoryWriter &operator=(const HistoryWriter &) = delete;

    /// Cheap: takes a lock, appends, wakes the thread.
    void post(Command command);

private:
    class Connection;

    void run();
    template<typename F> void notify(F &&call);

    const QString m_path;
    QObject *const m_receiver; ///< outlives this writer
    Events m_events;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Command> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace lexavo
