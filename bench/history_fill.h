#pragma once

#include "history/history_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QUuid>
#include <iterator>
#include <memory>

// Kept sessions for the history benchmarks, the same on every run.
namespace lexavo::bench {

// Made-up words from a few syllables, some far more frequent than others as in speech, and now
// and then a word with accents for the searches to find.
class Speech {
public:
    QString sentence() {
        static const char *const syllables[] = {"ka", "lo",  "mi", "ren", "ta",  "so", "vel", "an",
                                                "di", "por", "ne", "us",  "bra", "te", "fi",  "gu"};
        QStringList words;
        const int count = 6 + int(m_random.bounded(10));
        for (int w = 0; w < count; ++w) {
            if (m_random.bounded(400) == 0) {
                words.append(QStringLiteral("Zürich"));
                continue;
            }
            // Squaring favours the first syllables: a few words are everywhere, most are rare.
            QString word;
            const int length = 1 + int(m_random.bounded(3));
            for (int s = 0; s < length; ++s) {
                const double r = m_random.generateDouble();
                word += QLatin1String(syllables[int(r * r * std::size(syllables))]);
            }
            words.append(word);
        }
        return words.join(u' ') + u'.';
    }

private:
    QRandomGenerator m_random{17};
};

inline void waitUntilWritten(HistoryStore &store) {
    bool written = false;
    store.whenWritten([&written] { written = true; });
    while (!written)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

inline std::unique_ptr<HistoryStore> openStore(const QString &path) {
    auto store = std::make_unique<HistoryStore>(path);
    while (!store->isReady() && store->problem().isEmpty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return store;
}

// One session of `lines` lines, a line every four seconds, each with its translation.
inline void writeSession(HistoryStore &store, Speech &speech, int index, int lines) {
    SessionInfo info;
    info.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    info.startedAt = QDateTime::currentDateTimeUtc().addDays(-index);
    info.transcriptionLanguages = {QStringLiteral("en")};
    info.translationLanguage = QStringLiteral("de");
    info.audioSource = QStringLiteral("mic");
    info.engine = QStringLiteral("stt-rt-v4");
    store.beginSession(info);
    for (int line = 0; line < lines; ++line) {
        for (const HistoryPane pane : {HistoryPane::Transcription, HistoryPane::Translation}) {
            StoredSegment segment;
            segment.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            segment.pane = pane;
            segment.position = line;
            segment.speaker = 1 + line % 3;
            segment.language =
                pane == HistoryPane::Transcription ? QStringLiteral("en") : QStringLiteral("de");
            segment.text = speech.sentence();
            segment.startMs = line * 4000LL + (pane == HistoryPane::Translation ? 300 : 0);
            segment.endMs = segment.startMs + 3500;
            store.putSegment(info.uid, segment);
        }
    }
    store.endSession(info.uid, info.startedAt.addMSecs(lines * 4000LL));
}

} // namespace lexavo::bench
