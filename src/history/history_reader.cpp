/*
 * Turns rows of the history database into the values the program shows: the session list, one
 * whole transcript, and search hits. Each query splices in a shared column list and passes the row
 * to the matching read function together with the index where that list starts, so lists and
 * functions must change together. The connection is looked up by name and has to be open already,
 * on the calling thread. Errors are not reported to the caller, who sees only that rows are
 * absent.
 */
#include "history_reader.h"

#include "search_terms.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace lexavo {

namespace {

// Columns of a session, in the order `readSession` takes them from `first` on.
const QString sessionColumns =
    QStringLiteral("s.id, s.uid, s.started_at, s.ended_at, s.transcription_languages,"
                   " s.translation_language, s.audio_source, s.engine, s.title");
// `readSegment` takes these by offset, so adding or moving a column means changing that function
// and `segmentColumnCount` as well.
const QString segmentColumns = QStringLiteral("g.uid, g.pane, g.position, g.speaker, g.language, "
                                              "g.text, g.start_ms, g.end_ms, g.after_pause, "
                                              "g.progress");
// Where the session's columns begin when a search selects both lists: the segment fills 0 to 9,
// the session 10 to 18.
constexpr int segmentColumnCount = 10;

// A NULL would read as 0, the start of 1970, so a column that may be NULL is tested before it
// comes here.
QDateTime fromMs(const QVariant &value) {
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

SessionInfo readSession(const QSqlQuery &query, int first) {
    SessionInfo info;
    info.id = query.value(first).toLongLong();
    info.uid = query.value(first + 1).toString();
    info.startedAt = fromMs(query.value(first + 2));
    // No end time means the session has not been closed; `endedAt` then stays empty, and
    // `sessions` counts up to the present instead.
    if (!query.value(first + 3).isNull())
        info.endedAt = fromMs(query.value(first + 3));
    // Kept as one comma-separated text. Skipping empty parts turns an empty column into an empty
    // list, not a list holding one empty string.
    info.transcriptionLanguages = query.value(first + 4).toString().split(u',', Qt::SkipEmptyParts);
    info.translationLanguage = query.value(first + 5).toString();
    info.audioSource = query.value(first + 6).toString();
    info.engine = query.value(first + 7).toString();
    info.title = query.value(first + 8).toString();
    return info;
}

StoredSegment readSegment(const QSqlQuery &query, int first) {
    StoredSegment segment;
    segment.uid = query.value(first).toString();
    // Any number other than that of the translation pane reads as transcription, so the enum never
    // holds a value it does not define.
    segment.pane = query.value(first + 1).toInt() == int(HistoryPane::Translation)
                       ? HistoryPane::Translation
                       : HistoryPane::Transcription;
    segment.position = query.value(first + 2).toLongLong();
    segment.speaker = query.value(first + 3).toLongLong();
    segment.language = query.value(first + 4).toString();
    segment.text = query.value(first + 5).toString();
    segment.startMs = query.value(first + 6).toLongLong();
    segment.endMs = query.value(first + 7).toLongLong();
    segment.afterPause = query.value(first + 8).toBool();
    segment.progress = decodeProgress(query.value(first + 9).toString());
    return segment;
}

} // namespace

HistoryReader::HistoryReader(QString connection)
    : m_connection(std::move(connection)) {}

QList<SessionSummary> HistoryReader::sessions() const {
    QList<SessionSummary> result;
    // With `false`, Qt hands back the named connection without trying to open it.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The first words come from the first three segments of the transcription, found through
    // the session's index rather than by reading the session whole.
    if (!query.exec(QStringLiteral("SELECT %1, (SELECT group_concat(t, ' ') FROM (SELECT"
                                   " substr(text, 1, 200) AS t FROM segment WHERE session_id ="
                                   " s.id AND pane = 0 ORDER BY position LIMIT 3))"
                                   " FROM session s ORDER BY s.started_at DESC, s.id DESC")
                        .arg(sessionColumns)))
        return result;
    // Read once, so that all sessions without an end are measured against the same moment.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    while (query.next()) {
        SessionSummary summary;
        summary.info = readSession(query, 0);
        const qint64 end = summary.info.endedAt ? summary.info.endedAt->toMSecsSinceEpoch() : now;
        // Started at 1000 and ended at 4500 gives 3500 ms. A clock set back in between would make
        // the difference negative, hence the floor of 0.
        summary.durationMs = qMax<qint64>(0, end - summary.info.startedAt.toMSecsSinceEpoch());
        // Index 9 is the subselect, right after the nine session columns 0 to 8. `simplified`
        // folds line breaks and runs of spaces, so the words fit on one line; a session without
        // transcription gives an empty text.
        summary.firstWords = query.value(9).toString().simplified();
        result.append(summary);
    }
    return result;
}

std::optional<SessionTranscript> HistoryReader::transcript(qint64 sessionId) const {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // One read transaction, so the session and its segments are seen at the same moment.
    db.transaction();
    query.prepare(QStringLiteral("SELECT %1 FROM session s WHERE s.id = ?").arg(sessionColumns));
    query.addBindValue(sessionId);
    if (!query.exec() || !query.next()) {
        db.rollback();
        return std::nullopt;
    }
    SessionTranscript transcript;
    transcript.info = readSession(query, 0);
    // Releases the session statement before the same query object is prepared for the segments.
    query.finish();
    // Positions count within a pane, so sorting by pane and then position lets each list be filled
    // by appending alone.
    query.prepare(QStringLiteral("SELECT %1 FROM segment g WHERE g.session_id = ?"
                                 " ORDER BY g.pane, g.position")
                      .arg(segmentColumns));
    query.addBindValue(sessionId);
    if (query.exec()) {
        while (query.next()) {
            StoredSegment segment = readSegment(query, 0);
            (segment.pane == HistoryPane::Translation ? transcript.translation
                                                      : transcript.transcription)
                .append(std::move(segment));
        }
    }
    // Nothing was written, so rolling back simply ends the read transaction.
    db.rollback();
    return transcript;
}

// The limit applies inside the subquery, before the join. `IN` passes on no order, so the outer
// query sorts by id again to keep the newest first.
QList<SearchHit> HistoryReader::search(const SearchTerms &terms, int limit) const {
    QList<SearchHit> hits;
    if (terms.isEmpty())
        return hits;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    // The index hands out its newest matches first, so only `limit` rows are ever read.
    query.prepare(QStringLiteral("SELECT %1, %2 FROM segment g JOIN session s ON s.id ="
                                 " g.session_id WHERE g.id IN (SELECT rowid FROM segment_search"
                                 " WHERE segment_search MATCH ? ORDER BY rowid DESC LIMIT ?)"
                                 " ORDER BY g.id DESC")
                      .arg(segmentColumns, sessionColumns));
    query.addBindValue(terms.matchExpression());
    query.addBindValue(limit);
    if (!query.exec())
        return hits;
    while (query.next()) {
        SearchHit hit;
        hit.segment = readSegment(query, 0);
        hit.session = readSession(query, segmentColumnCount);
        // Matches are located in the full text first; the excerpt then returns the line together
        // with the ranges that belong to it.
        std::tie(hit.line, hit.highlights) =
            SearchTerms::excerpt(hit.segment.text, terms.highlights(hit.segment.text), 160);
        hits.append(hit);
    }
    return hits;
}

} // namespace lexavo
