#include "history/history_store.h"
#include "history/session_recorder.h"
#include "history/transcript_export.h"
#include "history_fill.h"
#include "presentation/desktop_services.h"
#include "presentation/history/history_browser.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/user_settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace lexavo;
using namespace lexavo::bench;
using namespace std::chrono_literals;

namespace {

// Histories are built once per size and kept for the whole run.
struct BuiltHistory {
    QTemporaryDir dir;
    std::unique_ptr<HistoryStore> store;
    double buildSeconds = 0;
};

HistoryStore &historyOf(int sessions, int lines, double *buildSeconds = nullptr) {
    static std::map<std::pair<int, int>, std::unique_ptr<BuiltHistory>> built;
    auto &entry = built[{sessions, lines}];
    if (!entry) {
        entry = std::make_unique<BuiltHistory>();
        entry->store = openStore(entry->dir.filePath(QStringLiteral("history.sqlite")));
        QElapsedTimer timer;
        timer.start();
        Speech speech;
        for (int s = 0; s < sessions; ++s) {
            writeSession(*entry->store, speech, s, lines);
            if (s % 20 == 19) // keeps the queue from holding the whole history at once
                waitUntilWritten(*entry->store);
        }
        waitUntilWritten(*entry->store);
        entry->buildSeconds = double(timer.nsecsElapsed()) / 1e9;
    }
    if (buildSeconds)
        *buildSeconds = entry->buildSeconds;
    return *entry->store;
}

void reportSpread(benchmark::State &state, std::vector<qint64> &nanoseconds) {
    if (nanoseconds.empty())
        return;
    std::sort(nanoseconds.begin(), nanoseconds.end());
    state.counters["median_us"] = double(nanoseconds[nanoseconds.size() / 2]) / 1e3;
    state.counters["p99_us"] = double(nanoseconds[nanoseconds.size() * 99 / 100]) / 1e3;
    state.counters["max_us"] = double(nanoseconds.back()) / 1e3;
}

// What the UI thread pays to keep a session: after each batch the recorder looks over both
// panes at their 120-row limit and queues the rows whose final text appeared or grew. The
// last segment grows by a word per batch and every fourth batch a new one starts, the oldest
// leaving the pane. The writer thread writes meanwhile.
void BM_RecordFinalSegment(benchmark::State &state) {
    QTemporaryDir dir;
    auto store = openStore(dir.filePath(QStringLiteral("history.sqlite")));
    SessionRecorder recorder(*store);
    Speech speech;
    SegmentList panes[2];
    const auto segment = [&speech](const QString &language) {
        TranscriptSegment s;
        s.id = QUuid::createUuid();
        s.speaker = 1;
        s.language = language;
        s.finalText = speech.sentence();
        return s;
    };
    for (int i = 0; i < 120; ++i) {
        panes[0].append(segment(QStringLiteral("en")));
        panes[1].append(segment(QStringLiteral("de")));
    }
    SessionInfo info;
    info.transcriptionLanguages = {QStringLiteral("en")};
    info.translationLanguage = QStringLiteral("de");
    recorder.begin(info, std::chrono::system_clock::now(), {}, {});

    std::vector<qint64> nanoseconds;
    qint64 batch = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        for (SegmentList &pane : panes) {
            if (batch % 4 == 0) {
                pane.removeFirst();
                pane.append(segment(pane.first().language));
            } else {
                pane.last().finalText += QStringLiteral(" velo");
            }
        }
        ++batch;
        timer.start();
        recorder.observe(panes[0], panes[1]);
        nanoseconds.push_back(timer.nsecsElapsed());
        if (batch % 64 == 0) // lets the store's replies arrive, as the UI thread's loop would
            QCoreApplication::processEvents();
    }
    recorder.end(std::chrono::system_clock::now());
    waitUntilWritten(*store);
    reportSpread(state, nanoseconds);
}
BENCHMARK(BM_RecordFinalSegment)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// A page pasted into the search field: 5,000 words.
QString pastedPage() {
    QStringList words;
    for (int i = 0; i < 5000; ++i)
        words.append(QStringLiteral("word%1").arg(i));
    return words.join(u' ');
}

// Full-text search over a whole history: a rare word written without its accents, a common
// word (many hits, the first hundred shown), a word's beginning and a pasted page.
void BM_SearchHistory(benchmark::State &state) {
    const int sessions = int(state.range(0));
    const int lines = int(state.range(1));
    double buildSeconds = 0;
    HistoryStore &store = historyOf(sessions, lines, &buildSeconds);
    static const QString queries[] = {QStringLiteral("zurich"), QStringLiteral("kaka"),
                                      QStringLiteral("brate"), pastedPage()};
    const QString &query = queries[state.range(2)];
    qsizetype hits = 0;
    for (auto _ : state) {
        const QList<SearchHit> found = store.search(query);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(query.left(20).toStdString());
    state.counters["hits"] = double(hits);
    state.counters["rows"] = double(sessions) * lines * 2;
    state.counters["build_s"] = buildSeconds;
    state.counters["file_MB"] = double(QFileInfo(store.path()).size() +
                                       QFileInfo(store.path() + QStringLiteral("-wal")).size()) /
                                1e6;
}
BENCHMARK(BM_SearchHistory)
    ->ArgsProduct({{200}, {1800}, {0, 1, 2, 3}})
    ->ArgsProduct({{1000}, {500}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

qint64 newestSession(HistoryStore &store) {
    const QList<SessionSummary> sessions = store.sessions();
    return sessions.isEmpty() ? 0 : sessions.first().info.id;
}

// A two-hour session (1,800 lines a pane) written out, read from the file each time, in each
// format with both panes interleaved.
void BM_ExportTwoHourSession(benchmark::State &state) {
    HistoryStore &store = historyOf(1, 1800);
    const qint64 id = newestSession(store);
    const auto format = TranscriptExport::Format(state.range(0));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const std::optional<SessionTranscript> transcript = store.transcript(id);
        const QByteArray out =
            TranscriptExport::render(*transcript, format, TranscriptExport::Content::Both);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetLabel(TranscriptExport::suffix(format).toStdString());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ExportTwoHourSession)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

class NoDesktop : public DesktopServices {
public:
    void copyText(const QString &) override {}
};

// Opening a two-hour session in the history pane: reading it and filling both panes' models
// (drawing the first rows is measured with the views).
void BM_OpenTwoHourSession(benchmark::State &state) {
    HistoryStore &store = historyOf(1, 1800);
    const qint64 id = newestSession(store);
    MemoryPreferenceStore preferences;
    UserSettings settings(preferences);
    NoDesktop desktop;
    HistoryBrowser browser(
        store, settings, [] { return QString(); }, desktop);
    for (auto _ : state) {
        browser.open(id);
        benchmark::DoNotOptimize(browser.transcription()->rowCount());
        state.PauseTiming();
        browser.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTwoHourSession)->Unit(benchmark::kMillisecond);

} // namespace
