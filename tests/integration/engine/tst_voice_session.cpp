// lexavo-server's on-device engine with --voice-transform, over the real socket: a session
// decodes with the user's transform when it fits, and one that does not fit (or is not there)
// never costs the session its captions.

#include "api/api_routes.h"
#include "backend_server.h"
#include "engine_client.h"
#include "ondevice/on_device_engine.h"
#include "speech_decoder.h"
#include "voice_adapter.h"

#include <QCommandLineParser>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

using namespace lexavo::server;

namespace {

// Streams recorded speech through a BackendServer running the on-device engine and checks both the
// captions and what was logged about the voice transform. initTestCase prepares a folder with a
// transform made by VoiceAdapter from three recordings and a second file written by hand. Each
// data row then hands one path to the engine's option parser, builds the engine, starts a server
// on it and plays a clip through an EngineClient. A message handler installed for the whole run
// collects log lines under a mutex. Each row empties that list once its server listens and reads
// it after the captions have arrived.
const QString token = QStringLiteral("voice-token");

// What the server logs, from whichever thread.
QMutex logMutex;
QStringList logLines;
// The handler that was in place before the suite. keepLogLine passes each message on to it so that
// test output still appears, and cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

void keepLogLine(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    {
        // The lock covers just the append and is released before the previous handler runs. QMutex
        // is not recursive, so a handler that logged something itself would otherwise deadlock
        // here.
        const QMutexLocker lock(&logMutex);
        logLines.append(message);
    }
    previousHandler(type, context, message);
}

// Takes the same lock as keepLogLine, because the server's threads may still be logging while a
// test reads. The match is a case-sensitive substring search, and the result is a copy that can be
// used after the lock is gone.
QStringList loggedWith(const QString &text) {
    const QMutexLocker lock(&logMutex);
    return logLines.filter(text);
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    // qFatal ends the process, so callers need no error check and an empty result means an empty
    // file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &contents) {
    QFile file(path);
    // A short write counts as a failure too, so a full disk cannot leave a truncated fixture
    // behind.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestVoiceSession : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void initTestCase() {
        previousHandler = qInstallMessageHandler(keepLogLine);
        const QStringList sentences{
            QStringLiteral("the yellow boat drifted slowly past the old stone bridge"),
            QStringLiteral("my brother thinks the weather will change before thursday"),
            QStringLiteral("she bought fresh bread cheese and grapes at the village market")};
        QByteArray manifest;
        for (qsizetype i = 0; i < sentences.size(); ++i) {
            // The index is shifted by one to match the numbering of the fixtures: i = 0 copies
            // enrol-1.raw to 01.raw.
            const QString name = QStringLiteral("0%1.raw").arg(i + 1);
            QVERIFY(QFile::copy(QStringLiteral(LEXAVO_VOICE_DIR "/enrol-%1.raw").arg(i + 1),
                                folder.filePath(name)));
            // One line per recording, with file name and spoken sentence separated by a tab. The
            // sentences must stay in the order of the enrol files, or a recording would be paired
            // with the wrong words.
            manifest += name.toUtf8() + '\t' + sentences.at(i).toUtf8() + '\n';
        }
        writeFile(folder.filePath(QStringLiteral("recordings.txt")), manifest);
        const SpeechModel model = SpeechModel::installed();
        QString error;
        // The folder has to hold the recordings and their manifest by now. The first data row
        // later looks for VoiceAdapter::resultName in this same folder, so a failure here stops
        // the whole suite.
        QVERIFY2(VoiceAdapter(model.acousticModel, model.dictionary).run(folder.path(), {}, &error),
                 qPrintable(error));
        writeFile(folder.filePath(QStringLiteral("damaged.transform")),
                  "lexavo-voice-transform 1\nmodel 1234\n1\n3\n13\n");
    }

    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void sessionWithTransform_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("logged");
        QTest::newRow("made for this model") << QString::fromLatin1(VoiceAdapter::resultName)
                                             << "a session decodes with the user's voice transform";
        // This row expects the file to be turned down with a log line, while the captions are
        // still required as in the other rows.
        QTest::newRow("another model's") << "damaged.transform"
                                         << "the voice transform is ignored";
        // Nothing writes absent.transform, so the path points to no file. The empty text means
        // that no log line about a voice transform is expected.
        QTest::newRow("none yet") << "absent.transform" << QString();
    }

    // The session's captions come whatever the file; the log says what became of it.
    void sessionWithTransform() {
        QFETCH(QString, file);
        QFETCH(QString, logged);
        QCommandLineParser parser;
        // The engine brings its own options. They must be registered before parsing, as
        // QCommandLineParser reports failure for an option it does not know.
        parser.addOptions(onDeviceEngine().options);
        QVERIFY(parser.parse({QStringLiteral("lexavo-server"), QStringLiteral("--voice-transform"),
                              folder.filePath(file)}));
        QString error;
        std::optional<Engine> engine = onDeviceEngine().create(parser, &error);
        QVERIFY2(engine, qPrintable(error));
        // The recognisers are moved out, so the engine's own member must not be used afterwards.
        // As engine is declared before server, it is destroyed after it.
        BackendServer server(std::make_unique<AcceptedTokensVerifier>(QSet<QString>{token}),
                             std::move(engine->recognisers), engine->translator);
        registerApiRoutes(server);
        QVERIFY(server.listen() != 0);
        {
            // Cleared after the engine is built and the server listens, so the counts below cover
            // this row's session and not start-up messages or earlier rows.
            const QMutexLocker lock(&logMutex);
            logLines.clear();
        }

        EngineClient client(
            QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(server.port())));
        QVERIFY(client.begin(token));
        client.configure({{QStringLiteral("model"), QStringLiteral("stt-rt-v3")},
                          {QStringLiteral("audio_format"), QStringLiteral("pcm_s16le")},
                          {QStringLiteral("sample_rate"), 16000},
                          {QStringLiteral("num_channels"), 1},
                          {QStringLiteral("language"), QStringLiteral("en")},
                          {QStringLiteral("language_hints"), QJsonArray{QStringLiteral("en")}},
                          {QStringLiteral("enable_streaming_translation"), false},
                          {QStringLiteral("translation"),
                           QJsonObject{{QStringLiteral("type"), QStringLiteral("one_way")}}}});
        client.stream(readAll(QStringLiteral(LEXAVO_SPEECH_DIR "/weather.raw")), 1.0);
        // This word in the final text shows that the clip was decoded whatever the transform file
        // was. Waiting for it also puts the log check after decoding has taken place.
        QTRY_VERIFY_WITH_TIMEOUT(client.finalText().contains(QStringLiteral("park")), 15000);
        // With no expected text, not one line may mention a voice transform. Otherwise exactly one
        // line must match, so a message repeated for each piece of audio would fail the row.
        if (logged.isEmpty())
            QCOMPARE(loggedWith(QStringLiteral("voice transform")), QStringList());
        else
            QCOMPARE(loggedWith(logged).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestVoiceSession)
#include "tst_voice_session.moc"
