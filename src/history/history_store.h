#pragma once

#include "history_reader.h"
#include "history_searcher.h"
#include "history_types.h"
#include "history_writer.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace lexavo {

/// The kept sessions of this computer's user: one per application, shared by its
/// workspaces. Writes are queued to a thread of their own and return at once; reads run on
/// the caller's (the main) thread over a second connection, which the writer never blocks,
/// and searches for the user on a third thread.
/// Until the file is open (`isReady`) reads find nothing and writes wait in the queue.
class HistoryStore : public QObject {
    Q_OBJECT
public:
    explicit HistoryStore(QString path, QObject *parent = nullptr);
    /// Writes what is still queued before it returns.
    ~HistoryStore() override;

    const QString &path() const { return m_path; }
    bool isReady() const { return m_reader.has_value(); }
    /// What the user should know about opening the history (a damaged file set aside, a file
    /// that cannot be opened), empty when nothing went wrong.
    QString problem() const { return m_problem; }

    void beginSession(const SessionInfo &info);
    void putSegment(const QString &sessionUid, const StoredSegment &segment);
    void removeSegment(const QString &segmentUid);
    void endSession(const QString &sessionUid, const QDateTime &endedAt);
    void renameSession(qint64 id, const QString &title);
    void deleteSession(qint64 id);
    void deleteAll();
    /// Calls `done` on this thread once everything asked for so far is written.
    void whenWritten(std::function<void()> done);

    QList<SessionSummary> sessions() const;
    std::optional<SessionTranscript> transcript(qint64 sessionId) const;
    QList<SearchHit> search(const QString &query, int limit = 100) const;
    /// Searches on another thread and calls `done` on this one. A newer search by the same
    /// `asker` replaces this one if it has not begun, and `done` is then never called.
    void searchInBackground(const void *asker, const QString &query, int limit,
                            HistorySearcher::Done done);

signals:
    void ready();
    /// Opening the history went wrong, or later a batch could not be written (once until
    /// writing works again).
    void problemOccurred(const QString &problem);
    /// A session began, ended, was renamed or deleted.
    void sessionsChanged();
    /// Segments were written or removed.
    void segmentsChanged();

private:
    void opened(const HistoryDatabase::Opened &result);

    const QString m_path;
    const QString m_readConnection;
    std::optional<HistoryReader> m_reader;
    QString m_problem;
    std::unique_ptr<HistoryWriter> m_writer;
    std::unique_ptr<HistorySearcher> m_searcher;
};

} // namespace lexavo
