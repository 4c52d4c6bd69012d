// One session's decoder thread with the real PocketSphinx model, driven directly: what it makes
// of audio that arrives faster than it decodes.

#include "decoder_worker.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>
#include <mutex>

using namespace lexavo::server;

namespace {

// Speech spoken by espeak-ng at build time: 16 kHz mono signed 16-bit samples.
QByteArray spokenFixture(const QString &name) {
    QFile file(QStringLiteral(LEXAVO_SPEECH_DIR "/%1.raw").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing speech fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The frames a worker sends, collected from its thread.
struct Frames {
    std::mutex mutex;
    QList<QJsonObject> all;

    QList<QJsonObject> taken() {
        const std::lock_guard lock(mutex);
        return all;
    }
};

bool hasPendingWords(const QJsonObject &frame) {
    const QJsonArray tokens = frame.value(QStringLiteral("tokens")).toArray();
    return std::any_of(tokens.begin(), tokens.end(), [](const QJsonValue &t) {
        return !t.toObject().value(QStringLiteral("is_final")).toBool() &&
               !t.toObject().value(QStringLiteral("text")).toString().isEmpty();
    });
}

} // namespace

class TestDecoderWorker : public QObject {
    Q_OBJECT

private slots:
    // With a spare ready, the session begins at once on it instead of loading a model.
    void takesTheSpareDecoder() {
        DecoderPool::Settings settings{
            SpeechModel::installed(), spokenFixture(QStringLiteral("weather")), {}, 1};
        settings.minimumAvailableBytes = 0;
        auto decoders = std::make_shared<DecoderPool>(std::move(settings));
        QTRY_COMPARE_WITH_TIMEOUT(decoders->readySpares(), 1, 20000);
        std::atomic<bool> ready = false;
        DecoderWorker::Events events;
        events.ready = [&ready] { ready = true; };
        events.failed = [](const QString &problem) { qWarning() << problem; };
        events.frame = [](const QByteArray &) {};
        DecoderWorker worker({decoders, nullptr, nullptr}, std::move(events));
        worker.start();
        QTRY_VERIFY(ready);
        QCOMPARE(decoders->counts().fromSpares, 1);
        QCOMPARE(decoders->counts().madeOnDemand, 0);
    }

    // A decoder that fell behind (here: busy warming up while seconds of speech arrived) catches
    // up on all of it before it guesses at the words: one hypothesis of the whole backlog, not a
    // trail of stale ones, each of which would cost it time it does not have.
    void queuedAudioIsDecodedInOneGo() {
        Frames frames;
        DecoderWorker::Events events;
        events.ready = [] {};
        events.failed = [](const QString &problem) { qWarning() << problem; };
        events.frame = [&frames](const QByteArray &frame) {
            const std::lock_guard lock(frames.mutex);
            frames.all.append(QJsonDocument::fromJson(frame).object());
        };
        // No spare: the worker loads its decoder while the speech queues up.
        auto decoders = std::make_shared<DecoderPool>(DecoderPool::Settings{
            SpeechModel::installed(), spokenFixture(QStringLiteral("weather")), {}, 0});
        DecoderWorker worker({decoders, nullptr, nullptr}, std::move(events));
        // Speech that stops mid-sentence, in the capture's 100 ms chunks: no utterance ends.
        const QByteArray speech = spokenFixture(QStringLiteral("football-cut"));
        constexpr qsizetype chunkBytes = 3200;
        for (qsizetype at = 0; at < speech.size(); at += chunkBytes)
            worker.audio(speech.mid(at, chunkBytes));
        worker.endOfAudio();
        worker.start();

        QTRY_VERIFY_WITH_TIMEOUT(
            !frames.taken().isEmpty() &&
                frames.taken().last().value(QStringLiteral("finished")).toBool(),
            20000);
        const QList<QJsonObject> sent = frames.taken();
        const auto hypotheses = std::count_if(sent.cbegin(), sent.cend(), hasPendingWords);
        QCOMPARE(hypotheses, qsizetype(1));
        QVERIFY(hasPendingWords(sent.first()));
    }
};

QTEST_GUILESS_MAIN(TestDecoderWorker)
#include "tst_decoder_worker.moc"
