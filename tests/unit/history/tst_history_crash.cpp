/*
 * Starts the child program, notes when it handed over each batch, kills it and reopens its file to
 * see which batches survived. The child stamps its lines with the steady clock and the test takes
 * the kill time from the same clock, so times of the two processes can be subtracted. Each of the
 * twenty runs has its own folder and its own random lifetime, so that the kill meets writing at
 * different stages.
 */
#include "history_fixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>

using namespace lexavo;

// A process that keeps a session is killed outright (SIGKILL, as by a crash or a power-off of
// the app) at a random moment; what it had finalised more than a second before must be in
// the history when it is opened again.
class TestHistoryCrash : public QObject {
    Q_OBJECT
private slots:
    void killedSessionLosesAtMostTheLastSecond_data() {
        QTest::addColumn<int>("run");
        for (int run = 1; run <= 20; ++run)
            QTest::addRow("run %d", run) << run;
    }
    void killedSessionLosesAtMostTheLastSecond() {
        QTemporaryDir dir;
        const QString path = dir.filePath("history.sqlite");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral(LEXAVO_CRASH_CHILD), {path});
        QVERIFY(child.waitForStarted());

        // Batch number -> when the child handed it over.
        QHash<int, qint64> handedOver;
        const auto readLines = [&] {
            while (child.canReadLine()) {
                const QList<QByteArray> fields = child.readLine().trimmed().split(' ');
                if (fields.size() == 2)
                    handedOver.insert(fields[0].toInt(), fields[1].toLongLong());
            }
        };
        // The lifetime is counted from the first batch, so a slow start of the child does not
        // shorten it.
        QVERIFY(QTest::qWaitFor(
            [&] {
                readLines();
                return !handedOver.isEmpty();
            },
            10000));
        // The upper end is excluded, so this is 1200 to 2599 ms. Even the shortest leaves 200 ms
        // before the last second, about 13 batches at 15 ms each, against the more than 5 required
        // below.
        const int lifetime = QRandomGenerator::global()->bounded(1200, 2600);
        QElapsedTimer alive;
        alive.start();
        while (alive.elapsed() < lifetime) {
            child.waitForReadyRead(50);
            readLines();
        }
        // Taken before the kill, so a batch that must be kept had at least a full second while the
        // child still ran.
        const qint64 killedAt = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
        child.kill();
        QVERIFY(child.waitForFinished(5000));
        readLines();

        auto store = openHistory(path);
        const QList<SessionSummary> sessions = store->sessions();
        QCOMPARE(sessions.size(), 1);
        const auto transcript = store->transcript(sessions[0].info.id);
        QVERIFY(transcript);
        // Batch 12 is spoken as w12 and translated as t12; the captured number is the batch's.
        static const QRegularExpression word(QStringLiteral("[wt](\\d+)"));
        QSet<int> spoken;
        QSet<int> translated;
        for (const StoredSegment &s : transcript->transcription) {
            for (const auto &m : word.globalMatch(s.text))
                spoken.insert(m.captured(1).toInt());
        }
        for (const StoredSegment &s : transcript->translation) {
            for (const auto &m : word.globalMatch(s.text))
                translated.insert(m.captured(1).toInt());
        }
        int mustBeKept = 0;
        for (auto it = handedOver.cbegin(); it != handedOver.cend(); ++it) {
            if (it.value() > killedAt - 1000)
                continue;
            ++mustBeKept;
            QVERIFY2(
                spoken.contains(it.key()) && translated.contains(it.key()),
                qPrintable(QStringLiteral("batch %1, handed over %2 ms before the kill, is lost")
                               .arg(it.key())
                               .arg(killedAt - it.value())));
        }
        QVERIFY2(mustBeKept > 5, "the child spoke too little to tell anything");
    }
};

QTEST_GUILESS_MAIN(TestHistoryCrash)
#include "tst_history_crash.moc"
