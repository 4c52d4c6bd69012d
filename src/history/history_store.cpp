/*
 * Ties the writer, the reader and the background searcher together behind one object on the main
 * thread. Changes are posted to the writer's queue, while reads go straight to a second connection
 * that is opened once the writer reports the file open. The writer's reports come back as queued
 * calls and leave here as signals. A read made right after a change may therefore not show it yet;
 * the signals or `whenWritten` tell when to look again.
 */
#include "history_store.h"

#include "search_terms.h"

namespace lexavo {

HistoryStore::HistoryStore(QString path, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_readConnection(QStringLiteral("lexavo-history-reader-%1").arg(quintptr(this), 0, 16)) {
    HistoryWriter::Events events;
    events.opened = [this](const HistoryDatabase::Opened &result) { opened(result); };
    events.written = [this](HistoryWriter::Changes changes) {
        if (changes.sessions)
            emit sessionsChanged();
        if (changes.segments)
            emit segmentsChanged();
    };
    events.failed = [this](const QString &problem) { emit problemOccurred(problem); };
    m_writer = std::make_unique<HistoryWriter>(m_path, this, std::move(events));
    m_searcher = std::make_unique<HistorySearcher>(m_path, this);
}

// Both resets join their threads: the searcher finishes the search under way, the writer empties
// its queue. The reading connection is closed last, on the thread that opened it.
HistoryStore::~HistoryStore() {
    m_searcher.reset();
    m_writer.reset();
    if (m_reader)
        HistoryDatabase::close(m_readConnection);
}

void HistoryStore::opened(const HistoryDatabase::Opened &result) {
    // Tests `ok` and not `writable`, so a history that can only be read is still shown.
    if (result.ok && HistoryDatabase::openForReading(m_path, m_readConnection))
        m_reader.emplace(m_readConnection);
    if (!result.problem.isEmpty()) {
        // Stored before the signal, so a slot that asks for `problem()` already finds it.
        m_problem = result.problem;
        emit problemOccurred(m_problem);
    }
    emit ready();
    emit sessionsChanged();
}

// Has to be posted before the session's segments: the writer finds their session by its uid and
// drops segments whose uid it does not know.
void HistoryStore::beginSession(const SessionInfo &info) {
    m_writer->post(HistoryWriter::BeginSession{info});
}

void HistoryStore::putSegment(const QString &sessionUid, const StoredSegment &segment) {
    m_writer->post(HistoryWriter::PutSegment{sessionUid, segment});
}

void HistoryStore::removeSegment(const QString &segmentUid) {
    m_writer->post(HistoryWriter::RemoveSegment{segmentUid});
}

void HistoryStore::endSession(const QString &sessionUid, const QDateTime &endedAt) {
    m_writer->post(HistoryWriter::EndSession{sessionUid, endedAt});
}

void HistoryStore::renameSession(qint64 id, const QString &title) {
    m_writer->post(HistoryWriter::RenameSession{id, title});
}

void HistoryStore::deleteSession(qint64 id) {
    m_writer->post(HistoryWriter::DeleteSession{id});
}

void HistoryStore::deleteAll() {
    m_writer->post(HistoryWriter::DeleteAll{});
}

// The queue keeps its order, so the barrier is answered only after the commands posted before it
// were handled.
void HistoryStore::whenWritten(std::function<void()> done) {
    m_writer->post(HistoryWriter::Barrier{std::move(done)});
}

QList<SessionSummary> HistoryStore::sessions() const {
    return m_reader ? m_reader->sessions() : QList<SessionSummary>{};
}

std::optional<SessionTranscript> HistoryStore::transcript(qint64 sessionId) const {
    return m_reader ? m_reader->transcript(sessionId) : std::nullopt;
}

QList<SearchHit> HistoryStore::search(const QString &query, int limit) const {
    return m_reader ? m_reader->search(SearchTerms(query), limit) : QList<SearchHit>{};
}

void HistoryStore::searchInBackground(const void *asker, const QString &query, int limit,
                                      HistorySearcher::Done done) {
    // Also keeps the searcher from opening the file before the writer has prepared it. Requests
    // answered here replace no earlier ones; each gets its own empty answer.
    if (!m_reader) { // nothing to search yet; the answer still comes later, like any other
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done({}); }, Qt::QueuedConnection);
        return;
    }
    m_searcher->search(asker, query, limit, std::move(done));
}

} // namespace lexavo
