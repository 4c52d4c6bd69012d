/*
 * Runs searches one at a time on a background thread and posts each answer to the receiver's
 * thread. The mutex guards the waiting requests and the stop flag, and is released while the
 * database is read, so asking never waits for a search. The database connection is opened, used
 * and closed on the search thread alone.
 */
#include "history_searcher.h"

#include "history_database.h"
#include "history_reader.h"
#include "search_terms.h"

namespace lexavo {

HistorySearcher::HistorySearcher(QString path, QObject *receiver)
    : m_path(std::move(path))
    , m_receiver(receiver)
    , m_thread([this] { run(); }) {}

HistorySearcher::~HistorySearcher() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void HistorySearcher::search(const void *asker, const QString &query, int limit, Done done) {
    {
        std::lock_guard lock(m_mutex);
        // Only requests still waiting are replaced: if "he" has not begun when "hel" arrives, just
        // "hel" runs. One already taken by the thread still delivers its answer.
        std::erase_if(m_waiting, [asker](const Request &r) { return r.asker == asker; });
        m_waiting.push_back({asker, query, limit, std::move(done)});
    }
    m_wake.notify_one();
}

void HistorySearcher::run() {
    const QString connection =
        QStringLiteral("lexavo-history-searcher-%1").arg(quintptr(this), 0, 16);
    bool open = false;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        // Tested before a request is taken, which is how stopping drops those still waiting.
        if (m_stopping)
            break;
        Request request = std::move(m_waiting.front());
        m_waiting.erase(m_waiting.begin());
        lock.unlock();
        // Opened at the first search, which comes once the writer has brought the file up
        // to date.
        if (!open && !(open = HistoryDatabase::openForReading(m_path, connection)))
            HistoryDatabase::close(connection); // tried again with the next search
        QList<SearchHit> hits;
        if (open)
            hits = HistoryReader(connection).search(SearchTerms(request.query), request.limit);
        // Posted even when the file could not be opened; the asker then gets an empty list.
        QMetaObject::invokeMethod(
            m_receiver,
            [done = std::move(request.done), hits = std::move(hits)]() mutable {
                done(std::move(hits));
            },
            Qt::QueuedConnection);
        lock.lock();
    }
    lock.unlock();
    if (open)
        HistoryDatabase::close(connection);
}

} // namespace lexavo
