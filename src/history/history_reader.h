#pragma once

#include "history_types.h"

#include <optional>

namespace lexavo {

class SearchTerms;

/// The history's queries, on a connection of the calling thread. Reads see every
/// transaction the writer committed before they began, and never wait for the writer.
class HistoryReader {
public:
    explicit HistoryReader(QString connection);

    /// Every session, newest first, with its first words.
    QList<SessionSummary> sessions() const;
    std::optional<SessionTranscript> transcript(qint64 sessionId) const;
    /// The newest segments that hold every term, newest first, with the line to show.
    QList<SearchHit> search(const SearchTerms &terms, int limit) const;

private:
    QString m_connection;
};

} // namespace lexavo
