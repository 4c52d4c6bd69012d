#pragma once

#include "history_types.h"

#include <QObject>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lexavo {

/// Searches the history on a thread of its own, so that typing into the search field never
/// waits for the index. Each asker has at most one search waiting: a newer query replaces
/// the one not yet begun, whose answer nobody wants any more.
class HistorySearcher {
public:
    using Done = std::function<void(QList<SearchHit> hits)>;

    /// Answers are delivered on `receiver`'s thread, and not at all once it is gone.
    HistorySearcher(QString path, QObject *receiver);
    /// Waits for a search under way; those not begun are dropped.
    ~HistorySearcher();
    HistorySearcher(const HistorySearcher &) = delete;
    HistorySearcher &operator=(const HistorySearcher &) = delete;

    /// Finds the newest segments holding every word of `query` and hands them to `done`.
    void search(const void *asker, const QString &query, int limit, Done done);

private:
    struct Request {
        const void *asker = nullptr;
        QString query;
        int limit = 0;
        Done done;
    };
    void run();

    const QString m_path;
    QObject *const m_receiver;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Request> m_waiting;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace lexavo
