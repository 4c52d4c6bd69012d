/*
 * Tests the history store on real SQLite files: keeping sessions across restarts, searching,
 * migrating, recovering from damage, reporting failed writes and closing the files to other users.
 * Every test gets a fresh path from init() in one shared folder. Writes are queued for a writer
 * thread, so tests flush before they read back what they wrote. Where a file is altered from
 * outside, a nested block first ends the life of the store or connection that had it open.
 * HistoryLog collects what the store logs, and has to be created before the step whose messages
 * matter.
 */
#include "history/history_database.h"
#include "history/search_terms.h"
#include "history_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace lexavo;

namespace {

// Fixed and in UTC, so expected times depend neither on the day of the run nor on the computer's
// time zone.
const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);

// A file that is missing or cannot be read counts as empty, so allBytes() also works when there is
// no journal.
QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything on disk that belongs to the history: the file and its journal.
QByteArray allBytes(const QString &path) {
    // In write-ahead mode, changed pages stay in the -wal file until a checkpoint copies them
    // over, so the main file alone would not show all the text that is on disk.
    return fileBytes(path) + fileBytes(path + "-wal");
}

// Returns -1 when the file cannot be opened, which no expected version equals.
int userVersionOf(const QString &path) {
    int version = -1;
    {
        // The inner block destroys the connection object before removeDatabase() is called; Qt
        // warns about a connection still in use if any copy of it is alive then.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "probe");
        db.setDatabaseName(path);
        if (db.open())
            version = HistoryDatabase::userVersion(db);
    }
    QSqlDatabase::removeDatabase("probe");
    return version;
}

// A finished session of `count` transcription segments and one translation segment.
void writeSession(HistoryStore &store, const QString &uid, const QDateTime &at,
                  const QStringList &texts) {
    // Segment uids are made from the session's: session "s1" gets "s10", "s11" and so on, and
    // "s1t" for the translation. Text number 1 runs from 1000 to 1800 ms, while the session itself
    // always ends 60 seconds after it began.
    store.beginSession(sessionInfo(uid, at));
    for (int i = 0; i < texts.size(); ++i)
        store.putSegment(
            uid, storedSegment(uid + QString::number(i), i, texts[i], i * 1000, i * 1000 + 800));
    store.putSegment(
        uid, storedSegment(uid + "t", 0, "Hola a todos", 300, 900, HistoryPane::Translation));
    store.endSession(uid, at.addSecs(60));
}

// The lines of lexavo.history while it lives; the writer thread logs too.
class HistoryLog {
public:
    HistoryLog() {
        QMutexLocker lock(&s_mutex);
        s_lines.clear();
        m_previous = qInstallMessageHandler(keep);
    }
    // The handler belongs to the whole process, so the earlier one must come back before the next
    // test logs anything.
    ~HistoryLog() { qInstallMessageHandler(m_previous); }
    QString all() const {
        QMutexLocker lock(&s_mutex);
        return s_lines.join(u'\n');
    }

private:
    // Called on whichever thread logs, hence the lock. Messages are not passed on to the previous
    // handler, so nothing logged through Qt is printed while a HistoryLog lives.
    static void keep(QtMsgType, const QMessageLogContext &context, const QString &text) {
        if (QLatin1String(context.category) != QLatin1String("lexavo.history"))
            return;
        QMutexLocker lock(&s_mutex);
        s_lines << text;
    }
    // Static because a message handler is a plain function with no object behind it. Two logs
    // alive at once would share these lines, and the second would clear what the first had
    // gathered.
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

// Only the permission bits are kept, without the file type, so the result can be compared with
// 0600. A file that stat() cannot find gives 0.
mode_t modeOf(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

} // namespace

class TestHistoryStore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row. The counter
    // rises first, so the names begin with history-1.sqlite and no test meets the file of another.
    void init() {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QString("history-%1.sqlite").arg(++m_files));
    }

    void migratesAnEmptyFileAndKeepsSessionsAcrossRestarts() {
        QFile(m_path).open(QIODevice::WriteOnly); // an empty file, as a crash may leave one
        {
            // This store is destroyed at the end of the block, so the one opened further down can
            // know the session only from the file.
            auto store = openHistory(m_path);
            QVERIFY(store->isReady());
            QCOMPARE(store->problem(), QString());
            writeSession(*store, "s1", start, {"Hello everyone.", "Welcome to the lecture."});
            QVERIFY(flushHistory(*store));
        }
        QCOMPARE(userVersionOf(m_path), HistoryDatabase::schemaVersion);

        auto store = openHistory(m_path);
        const QList<SessionSummary> sessions = store->sessions();
        QCOMPARE(sessions.size(), 1);
        QCOMPARE(sessions[0].info.uid, "s1");
        QCOMPARE(sessions[0].info.transcriptionLanguages, QStringList({"en", "de"}));
        // The duration follows the end passed to endSession(), 60 seconds after the start, and not
        // the last segment, which ends at 1800 ms.
        QCOMPARE(sessions[0].durationMs, 60'000);
        QCOMPARE(sessions[0].firstWords, "Hello everyone. Welcome to the lecture.");

        const auto transcript = store->transcript(sessions[0].info.id);
        QVERIFY(transcript);
        QCOMPARE(transcript->info.engine, "stt-rt-v4");
        QCOMPARE(transcript->info.endedAt, start.addSecs(60));
        QCOMPARE(transcript->transcription.size(), 2);
        // Compares whole segments: uid "s1" with index 1 gives "s11", from 1 * 1000 to 1 * 1000 +
        // 800 ms.
        QCOMPARE(transcript->transcription[1],
                 storedSegment("s11", 1, "Welcome to the lecture.", 1000, 1800));
        QCOMPARE(transcript->translation.size(), 1);
        QCOMPARE(transcript->translation[0].text, "Hola a todos");
    }

    void growingSegmentKeepsOneRowAndItsSearchFollows() {
        auto store = openHistory(m_path);
        store->beginSession(sessionInfo("s", start));
        store->putSegment("s", storedSegment("g", 0, "Hello", 0, 100));
        // Written on its own before the next two puts, so the test covers both a change to a row
        // already in the file and two changes queued behind one another.
        QVERIFY(flushHistory(*store));
        store->putSegment("s", storedSegment("g", 0, "Hello there", 0, 900));
        store->putSegment("s", storedSegment("g", 0, "Goodbye", 0, 1500));
        QVERIFY(flushHistory(*store));

        // value() gives a default entry for an empty list, so a lost session shows as a failed
        // check below and not as an access past the end.
        const auto transcript = store->transcript(store->sessions().value(0).info.id);
        QVERIFY(transcript);
        QCOMPARE(transcript->transcription.size(), 1);
        QCOMPARE(transcript->transcription[0].text, "Goodbye");
        QCOMPARE(transcript->transcription[0].endMs, 1500);
        QCOMPARE(store->search("goodbye").size(), 1);
        QCOMPARE(store->search("hello").size(), 0); // the index forgot the old text
    }

    void sessionLeftOpenByACrashEndsWithItsLastSegment() {
        {
            auto store = openHistory(m_path);
            // Nothing is flushed in this block: the store's destruction has to bring the queued
            // writes into the file, or the session would be missing below.
            store->beginSession(sessionInfo("kept", start));
            store->putSegment("kept", storedSegment("a", 0, "Said before the crash", 0, 4200));
            store->beginSession(sessionInfo("empty", start.addSecs(10)));
        } // no session ended
        auto store = openHistory(m_path);
        const QList<SessionSummary> sessions = store->sessions();
        QCOMPARE(sessions.size(), 1); // the one that kept nothing is gone
        // No end was ever written, so it is worked out when the file is opened again: the start
        // plus the last segment's end, 4200 ms.
        QCOMPARE(sessions[0].info.endedAt, start.addMSecs(4200));
        QCOMPARE(sessions[0].durationMs, 4200);
    }

    void renameThenDeleteLeavesNoTrace() {
        auto store = openHistory(m_path);
        // The made-up word occurs nowhere else, so finding its bytes in the files further down
        // could only mean that the deleted text is still there.
        writeSession(*store, "a", start, {"Quarterly zanzibarfigures were discussed."});
        writeSession(*store, "b", start.addDays(1), {"Another day"});
        QVERIFY(flushHistory(*store));
        // The newest session comes first, so index 1 is session "a", which began a day before "b".
        const qint64 first = store->sessions().value(1).info.id;

        store->renameSession(first, "Board meeting");
        QVERIFY(flushHistory(*store));
        QCOMPARE(store->sessions().value(1).info.title, "Board meeting");

        store->deleteSession(first);
        QVERIFY(flushHistory(*store));
        QCOMPARE(store->sessions().size(), 1);
        QVERIFY(!store->transcript(first));
        QCOMPARE(store->search("zanzibarfigures").size(), 0);
        // Neither the file nor its journal still holds the deleted words.
        QVERIFY(!allBytes(m_path).contains("zanzibarfigures"));

        store->deleteAll();
        QVERIFY(flushHistory(*store));
        QCOMPARE(store->sessions().size(), 0);
        QVERIFY(!allBytes(m_path).contains("Another day"));
    }

    // Each row gives a query, the lines it must find and the pieces of those lines that must be
    // marked, spelt as in the line and not as in the query. Empty lists mean that nothing may be
    // found.
    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("highlighted");

        QTest::newRow("word") << "hello" << QStringList{"Hello World"} << QStringList{"Hello"};
        QTest::newRow("other case")
            << "WORLD" << QStringList{"Hello World"} << QStringList{"World"};
        QTest::newRow("without accents")
            << "cafe elan" << QStringList{"Café crème at the Élan meeting"}
            << QStringList{"Café", "Élan"};
        QTest::newRow("with accents the text lacks")
            << "Méeting" << QStringList{"Meeting notes", "Café crème at the Élan meeting"}
            << QStringList{"Meeting", "meeting"};
        QTest::newRow("start of a word")
            << "cre" << QStringList{"Café crème at the Élan meeting"} << QStringList{"crème"};
        // Punctuation only separates words, so the query becomes b, bold and b, and the letters of
        // the tags are marked as well.
        QTest::newRow("markup is only words")
            << "<b>bold</b>" << QStringList{"<b>bold</b> & \"quoted\" NEAR(x)"}
            << QStringList{"b", "bold", "b"};
        // Bold is there, but no word in that line begins with i, so the line is not a hit.
        QTest::newRow("every word must occur") << "<i>bold</i>" << QStringList{} << QStringList{};
        QTest::newRow("query syntax is literal")
            << "NEAR(x" << QStringList{"<b>bold</b> & \"quoted\" NEAR(x)"}
            << QStringList{"NEAR", "x"};
        // Taken as an operator, OR would find "Hello World". As a plain word it has to occur too,
        // and no line has all three.
        QTest::newRow("operators are words")
            << "hello OR nothing" << QStringList{} << QStringList{};
        // No word is left of this query, and the answer is an empty list, neither an error nor
        // every line.
        QTest::newRow("only punctuation") << "\"* -" << QStringList{} << QStringList{};
        // Every script is found as typed, and without its accents or compatibility forms.
        const QString korean = "한국어를 공부합니다";
        const QString greek = "Καλημέρα κόσμε";
        const QString forms = "The ﬁnal ＦＵＬＬ mc²";
        const QString japanese = "東京タワーに行きました";
        const QString chinese = "我们明天开会";
        const QString thai = "สวัสดีครับ";
        QTest::newRow("Korean as typed")
            << "한국어를" << QStringList{korean} << QStringList{"한국어를"};
        // The match begins inside the word: these are the second and third of its four syllables.
        QTest::newRow("Korean inside a word")
            << "국어" << QStringList{korean} << QStringList{"국어"};
        QTest::newRow("Greek as typed")
            << "καλημέρα" << QStringList{greek} << QStringList{"Καλημέρα"};
        QTest::newRow("Greek without accents")
            << "ΚΑΛΗΜΕΡΑ κοσμε" << QStringList{greek} << QStringList{"Καλημέρα", "κόσμε"};
        QTest::newRow("ligature as typed") << "ﬁnal" << QStringList{forms} << QStringList{"ﬁnal"};
        // The ligature is one character for two letters, so five typed letters match four
        // characters of the line. The highlight has to be mapped back to the original text.
        QTest::newRow("ligature spelt out") << "final" << QStringList{forms} << QStringList{"ﬁnal"};
        QTest::newRow("full-width as typed")
            << "ＦＵＬＬ" << QStringList{forms} << QStringList{"ＦＵＬＬ"};
        QTest::newRow("full-width spelt out")
            << "full" << QStringList{forms} << QStringList{"ＦＵＬＬ"};
        QTest::newRow("superscript as typed") << "mc²" << QStringList{forms} << QStringList{"mc²"};
        QTest::newRow("superscript spelt out") << "MC2" << QStringList{forms} << QStringList{"mc²"};
        QTest::newRow("Japanese inside a run")
            << "タワー" << QStringList{japanese} << QStringList{"タワー"};
        QTest::newRow("Japanese half-width")
            << "ﾀﾜｰ" << QStringList{japanese} << QStringList{"タワー"};
        QTest::newRow("Chinese inside a run")
            << "开会" << QStringList{chinese} << QStringList{"开会"};
        // Both characters stand in the line, but in the opposite order, so finding them separately
        // is not enough.
        QTest::newRow("Chinese not there") << "会开" << QStringList{} << QStringList{};
        QTest::newRow("Thai inside a run") << "ครับ" << QStringList{thai} << QStringList{"ครับ"};
        // A capital whose case folding keeps its dot apart, as in Turkish names.
        QTest::newRow("dotted capital I")
            << "istanbul" << QStringList{"İstanbul"} << QStringList{"İstanbul"};
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, highlighted);
        auto store = openHistory(m_path);
        // All lines go into one session, so each row also proves that its query leaves the other
        // lines alone.
        writeSession(*store, "s", start,
                     {"Hello World", "Café crème at the Élan meeting", "Meeting notes",
                      "<b>bold</b> & \"quoted\" NEAR(x)", "한국어를 공부합니다", "Καλημέρα κόσμε",
                      "The ﬁnal ＦＵＬＬ mc²", "東京タワーに行きました", "我们明天开会", "สวัสดีครับ",
                      "İstanbul"});
        QVERIFY(flushHistory(*store));

        const QList<SearchHit> hits = store->search(query);
        QStringList found;
        QStringList marked;
        for (const SearchHit &hit : hits) {
            found.append(hit.line);
            QCOMPARE(hit.session.uid, "s");
            // Highlights are pairs of start and length within the hit's line, which may be a cut
            // piece of the segment's text.
            for (const auto &[from, length] : hit.highlights)
                marked.append(hit.line.mid(from, length));
        }
        // Both sides are sorted, so the order of the hits is left open here.
        found.sort();
        lines.sort();
        QCOMPARE(found, lines);
        if (hits.size() <= 1 || marked.size() == highlighted.size())
            QCOMPARE(marked.size(), highlighted.size());
        for (const QString &word : highlighted)
            QVERIFY2(marked.contains(word), qPrintable(word));
    }

    // A pasted page is searched for its first words only, and still finds what they find.
    void longQueryIsCutToItsFirstWords() {
        QStringList words;
        for (int i = 0; i < 5000; ++i)
            words.append(QStringLiteral("word%1").arg(i));
        const SearchTerms terms(QStringLiteral("hello ") + words.join(u' '));
        // The query holds 5001 words, far beyond the limit, so the count must stop exactly at it.
        QCOMPARE(terms.terms().size(), SearchTerms::maximumTerms);
        auto store = openHistory(m_path);
        // The line holds hello and word0 to word14, sixteen words in all. Since every term must
        // occur, it can be found only if the query's later words are really dropped.
        writeSession(*store, "s", start, {"Hello " + words.mid(0, 15).join(u' ')});
        QVERIFY(flushHistory(*store));
        QCOMPARE(store->search(QStringLiteral("hello ") + words.join(u' ')).size(), 1);
    }

    // A history written before the index folded its texts is searched like a new one, and
    // nothing it held is lost on the way.
    void historyOfThePreviousVersionIsIndexedAgain() {
        {
            // Builds a version 1 file by hand. Its index is filled by triggers with the text
            // exactly as spoken, and its segments have no progress column. The version number is
            // set last and tells the store on opening that it must migrate.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "previous");
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            for (const char *statement :
                 {"CREATE TABLE session (id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE,"
                  " started_at INTEGER NOT NULL, ended_at INTEGER, transcription_languages"
                  " TEXT NOT NULL DEFAULT '', translation_language TEXT NOT NULL DEFAULT '',"
                  " audio_source TEXT NOT NULL DEFAULT '', engine TEXT NOT NULL DEFAULT '',"
                  " title TEXT NOT NULL DEFAULT '')",
                  "CREATE INDEX session_by_start ON session(started_at)",
                  "CREATE TABLE segment (id INTEGER PRIMARY KEY, session_id INTEGER NOT NULL"
                  " REFERENCES session(id) ON DELETE CASCADE, pane INTEGER NOT NULL, uid TEXT"
                  " NOT NULL UNIQUE, position INTEGER NOT NULL, speaker INTEGER NOT NULL,"
                  " language TEXT NOT NULL DEFAULT '', text TEXT NOT NULL, start_ms INTEGER"
                  " NOT NULL, end_ms INTEGER NOT NULL, after_pause INTEGER NOT NULL DEFAULT 0)",
                  "CREATE INDEX segment_by_session ON segment(session_id, pane, position)",
                  "CREATE VIRTUAL TABLE segment_search USING fts5(text, content='segment',"
                  " content_rowid='id', tokenize='unicode61 remove_diacritics 2',"
                  " prefix='2 3 4')",
                  "CREATE TRIGGER segment_search_insert AFTER INSERT ON segment BEGIN INSERT"
                  " INTO segment_search(rowid, text) VALUES (new.id, new.text); END",
                  "CREATE TRIGGER segment_search_delete AFTER DELETE ON segment BEGIN INSERT"
                  " INTO segment_search(segment_search, rowid, text) VALUES ('delete', old.id,"
                  " old.text); END",
                  "CREATE TRIGGER segment_search_update AFTER UPDATE OF text ON segment BEGIN"
                  " INSERT INTO segment_search(segment_search, rowid, text) VALUES ('delete',"
                  " old.id, old.text); INSERT INTO segment_search(rowid, text) VALUES (new.id,"
                  " new.text); END",
                  "INSERT INTO session (uid, started_at, ended_at) VALUES ('old', 1, 60001)",
                  "INSERT INTO segment (session_id, pane, uid, position, speaker, text,"
                  " start_ms, end_ms) VALUES (1, 0, 'a', 0, 1, 'Café crème', 0, 500),"
                  " (1, 0, 'b', 1, 1, '東京タワーに行きました', 500, 900)",
                  "PRAGMA user_version = 1"})
                QVERIFY2(QSqlQuery(db).exec(QString::fromUtf8(statement)), statement);
        }
        QSqlDatabase::removeDatabase("previous");

        auto store = openHistory(m_path);
        QCOMPARE(store->problem(), QString());
        QCOMPARE(userVersionOf(m_path), HistoryDatabase::schemaVersion);
        const auto transcript = store->transcript(store->sessions().value(0).info.id);
        QVERIFY(transcript);
        // Migration rebuilds the index from the segments, so both rows must still be there with
        // their texts unchanged.
        QCOMPARE(transcript->transcription.size(), 2);
        QCOMPARE(transcript->transcription[1].text, "東京タワーに行きました");
        QCOMPARE(store->search("cafe").size(), 1);
        // The old tokenizer took the whole Japanese run as one word, so a piece from its middle
        // could not be found. This hit needs the new index.
        QCOMPARE(store->search("タワー").size(), 1);
        // Deleting still reaches the index, through the writer and through the session.
        store->removeSegment("a");
        QVERIFY(flushHistory(*store));
        QCOMPARE(store->search("cafe").size(), 0);
        store->deleteAll();
        QVERIFY(flushHistory(*store));
        QCOMPARE(store->search("タワー").size(), 0);
    }

    void longLineIsCutAroundItsFirstMatch() {
        auto store = openHistory(m_path);
        // Needle begins at character 1000 of 1506, so a line of under 200 characters around it
        // must be cut at both ends.
        const QString text =
            QString("word ").repeated(200) + "Needle" + QString(" tail").repeated(100);
        writeSession(*store, "s", start, {text});
        QVERIFY(flushHistory(*store));
        const QList<SearchHit> hits = store->search("needle");
        QCOMPARE(hits.size(), 1);
        const SearchHit &hit = hits[0];
        QVERIFY(hit.line.startsWith(QStringLiteral("…")));
        QVERIFY(hit.line.endsWith(QStringLiteral("…")));
        QVERIFY(hit.line.size() < 200);
        QCOMPARE(hit.highlights.size(), 1);
        // The positions count from the start of the cut line, its leading ellipsis included, and
        // not from the start of the segment.
        QCOMPARE(hit.line.mid(hit.highlights[0].first, hit.highlights[0].second), "Needle");
        QCOMPARE(hit.segment.text, text); // the whole segment is still there to open
    }

    void damagedFileIsMovedAsideAndANewOneStarted_data() {
        QTest::addColumn<bool>("pageDamage");
        QTest::newRow("not a database") << false;
        QTest::newRow("a damaged page") << true;
    }
    void damagedFileIsMovedAsideAndANewOneStarted() {
        QFETCH(bool, pageDamage);
        // Only the second case needs a real database first. In the other one the file does not
        // exist yet and is made of the junk bytes alone.
        if (pageDamage) {
            auto store = openHistory(m_path);
            QStringList texts;
            for (int i = 0; i < 400; ++i)
                texts.append(QString("Segment number %1 with some words in it").arg(i));
            writeSession(*store, "s", start, texts);
            QVERIFY(flushHistory(*store));
        }
        {
            QFile file(m_path);
            // ReadWrite creates a missing file but does not truncate an existing one, so apart
            // from the overwritten page the database stays as it was.
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (pageDamage) {
                QVERIFY(file.size() > 8 * 4096);
                // Bytes 8192 to 12287 are replaced. The first page with SQLite's header stays
                // intact, so the file still looks like a database and the damage shows only when
                // more of it is read.
                file.seek(2 * 4096); // the third page
            }
            file.write(QByteArray(4096, '\xa5'));
        }
        // Read after the block has closed the file, so the buffered junk is on disk, and before
        // the store can touch it.
        const QByteArray damaged = fileBytes(m_path);

        // Installed before the store is opened, because the damage is found and logged while
        // opening.
        HistoryLog log;
        auto store = openHistory(m_path);
        QVERIFY(store->isReady());
        QVERIFY2(store->problem().contains("damaged"), qPrintable(store->problem()));
        const QStringList aside =
            QDir(m_dir.path()).entryList({QFileInfo(m_path).fileName() + ".damaged-*"});
        QCOMPARE(aside.size(), 1);
        QVERIFY(store->problem().contains(aside[0]));
        QCOMPARE(fileBytes(m_dir.filePath(aside[0])), damaged); // kept exactly as it was
        QVERIFY2(log.all().contains("history file damaged") && log.all().contains(aside[0]),
                 qPrintable(log.all()));
        QCOMPARE(store->sessions().size(), 0);

        // The replacement must be usable at once, in the same store and without a restart.
        writeSession(*store, "new", start, {"A fresh start"});
        QVERIFY(flushHistory(*store));
        QCOMPARE(store->sessions().size(), 1);
    }

    // When each part of a segment arrived is kept with it; a file from before that was kept
    // opens with every word, its segments without those times.
    void arrivalTimesAreKeptAndOlderFilesMigrate() {
        StoredSegment timed = storedSegment("g", 0, "Hello there. Bye.", 100, 2400);
        // Each pair is the length of the text so far and the time it was reached: "Hello" is 5
        // characters at 100 ms, "Hello there." 12 at 900 ms, and the whole text 17 at 2400 ms.
        timed.progress = {{5, 100}, {12, 900}, {17, 2400}};
        {
            auto store = openHistory(m_path);
            store->beginSession(sessionInfo("s", start));
            store->putSegment("s", timed);
            store->endSession("s", start.addSecs(3));
            QVERIFY(flushHistory(*store));
            const auto transcript = store->transcript(store->sessions().value(0).info.id);
            QVERIFY(transcript);
            // Compares the progress list along with all the rest, so it has to come back from the
            // file pair for pair.
            QCOMPARE(transcript->transcription.value(0), timed);
        }
        // The same file as the version before wrote it: no such column.
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "older");
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY2(query.exec("ALTER TABLE segment DROP COLUMN progress"),
                     qPrintable(query.lastError().text()));
            // The number must go back together with the column: it tells the store which migration
            // the file still needs.
            QVERIFY(query.exec("PRAGMA user_version = 2"));
        }
        QSqlDatabase::removeDatabase("older");

        HistoryLog log;
        auto store = openHistory(m_path);
        QCOMPARE(store->problem(), QString());
        QVERIFY2(log.all().contains("migrated from version 2 to 3"), qPrintable(log.all()));
        QCOMPARE(userVersionOf(m_path), HistoryDatabase::schemaVersion);
        const auto transcript = store->transcript(store->sessions().value(0).info.id);
        QVERIFY(transcript);
        // What is expected is the same segment with an empty progress list; all its other fields
        // must survive the migration.
        StoredSegment untimed = timed;
        untimed.progress.clear();
        QCOMPARE(transcript->transcription.value(0), untimed);
        QCOMPARE(store->search("bye").size(), 1);
    }

    void historyOfANewerVersionIsLeftAlone() {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            // A table the store does not know and a version far above its own make the file look
            // like the work of a later program.
            QSqlQuery(db).exec("CREATE TABLE future (x)");
            QSqlQuery(db).exec("PRAGMA user_version = 99");
        }
        QSqlDatabase::removeDatabase("newer");
        // Taken once the connection is closed, so it shows the finished file that the store must
        // not change by a single byte.
        const QByteArray before = fileBytes(m_path);

        HistoryLog log;
        auto store = openHistory(m_path);
        QVERIFY2(store->problem().contains("newer version"), qPrintable(store->problem()));
        QVERIFY2(log.all().contains("version 99 is newer"), qPrintable(log.all()));
        writeSession(*store, "s", start, {"Not written"});
        // The queue still answers although nothing can be written, so code that waits for it does
        // not hang on a refused file.
        QVERIFY(flushHistory(*store));
        QCOMPARE(fileBytes(m_path), before);
        QCOMPARE(userVersionOf(m_path), 99);
    }

    // A write that fails is told once, to the user and to the log, until writes succeed again.
    void failedWriteIsToldOnce() {
        auto store = openHistory(m_path);
        QSignalSpy problems(store.get(), &HistoryStore::problemOccurred);
        // Created after opening, so it holds only what the writes below cause.
        HistoryLog log;
        for (int i = 0; i < 2; ++i) {
            // The first round is written; the second repeats the uid, which must be unique, and so
            // gives the failure expected below.
            store->beginSession(sessionInfo("twice", start)); // the same session again fails
            QVERIFY(flushHistory(*store));
        }
        QTRY_COMPARE(problems.size(), 1);
        QVERIFY2(log.all().contains("history write failed: UNIQUE constraint failed"),
                 qPrintable(log.all()));
        QCOMPARE(log.all().count("history write failed"), 1);
        // A session that can be written ends the trouble, which is logged as well. Its text serves
        // to show that spoken words do not get into the log.
        writeSession(*store, "next", start, {"Private words"});
        QVERIFY(flushHistory(*store));
        QVERIFY2(log.all().contains("history writes succeed again"), qPrintable(log.all()));
        QVERIFY(!log.all().contains("Private words"));
    }

    void onlyTheUserCanReadTheHistory() {
        // With this mask a new file would normally be readable by everyone, so the 0600 seen below
        // can come only from the store itself.
        const mode_t previous = ::umask(022);
        {
            auto store = openHistory(m_path);
            writeSession(*store, "s", start, {"Private words"});
            QVERIFY(flushHistory(*store));
            // Checked while the store is open: SQLite normally removes the -wal and -shm files
            // when the last connection closes.
            for (const char *suffix : {"", "-wal", "-shm"}) {
                QVERIFY2(QFile::exists(m_path + suffix), suffix);
                QCOMPARE(modeOf(m_path + suffix), mode_t(0600));
            }
        }
        // A file that was readable by others is closed to them when it is opened.
        QVERIFY(::chmod(QFile::encodeName(m_path).constData(), 0644) == 0);
        auto store = openHistory(m_path);
        QCOMPARE(modeOf(m_path), mode_t(0600));
        ::umask(previous);
    }

private:
    // Shared by all tests and removed together with the test object, so files that were moved
    // aside disappear too.
    QTemporaryDir m_dir;
    int m_files = 0;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_history_store.moc"
