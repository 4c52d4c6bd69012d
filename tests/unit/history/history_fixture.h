/*
 * Opens a history store on a given path and builds the session and segment records that tests put
 * into it. Opening runs asynchronously, so openHistory() waits up to ten seconds for the store to
 * report. Writes are queued as well, so a test has to call flushHistory(), and check its answer,
 * before it reads back what it put.
 */
#pragma once

#include "history/history_store.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

// A history store on a real file, opened and ready (or failed) before the test goes on.
inline std::unique_ptr<lexavo::HistoryStore> openHistory(const QString &path) {
    auto store = std::make_unique<lexavo::HistoryStore>(path);
    QSignalSpy ready(store.get(), &lexavo::HistoryStore::ready);
    // After a timeout the caller still gets the store, and this warning is the only sign.
    if (!ready.wait(10000))
        qWarning("the history did not open");
    return store;
}

// Waits until everything queued so far is written.
inline bool flushHistory(lexavo::HistoryStore &store) {
    bool written = false;
    store.whenWritten([&written] { written = true; });
    return QTest::qWaitFor([&written] { return written; }, 10000);
}

inline lexavo::SessionInfo sessionInfo(const QString &uid, const QDateTime &startedAt) {
    lexavo::SessionInfo info;
    info.uid = uid;
    info.startedAt = startedAt;
    info.transcriptionLanguages = {QStringLiteral("en"), QStringLiteral("de")};
    info.translationLanguage = QStringLiteral("es");
    info.audioSource = QStringLiteral("mic");
    info.engine = QStringLiteral("stt-rt-v4");
    return info;
}

inline lexavo::StoredSegment
storedSegment(const QString &uid, qint64 position, const QString &text, qint64 startMs,
              qint64 endMs, lexavo::HistoryPane pane = lexavo::HistoryPane::Transcription) {
    lexavo::StoredSegment s;
    s.uid = uid;
    s.pane = pane;
    s.position = position;
    // Speakers alternate with the position: 0 gives 1, 1 gives 2, 2 gives 1 again.
    s.speaker = 1 + position % 2;
    s.language =
        pane == lexavo::HistoryPane::Translation ? QStringLiteral("es") : QStringLiteral("en");
    s.text = text;
    s.startMs = startMs;
    s.endMs = endMs;
    return s;
}
