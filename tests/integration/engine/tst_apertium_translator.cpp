// Apertium pipelines kept running: real programs from the installed pairs.

#include "apertium_mode.h"
#include "apertium_pipeline.h"
#include "apertium_translator.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace lexavo::server;

Q_DECLARE_METATYPE(QList<QStringList>)

class TestApertiumTranslator : public QObject {
    Q_OBJECT

    ApertiumTranslator translator;

private slots:
    void parsesModePipelines_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<QStringList>>("programs"); // empty: refused
        QTest::newRow("quoted paths and options")
            << QStringLiteral(
                   "lt-proc -z '/a b/x.bin' | apertium-tagger -z -g $2 'p' | lt-proc -z $1 g")
            << QList<QStringList>{{"lt-proc", "-z", "/a b/x.bin"},
                                  {"apertium-tagger", "-z", "-g", "p"},
                                  {"lt-proc", "-z", "-n", "g"}};
        QTest::newRow("one program") << QStringLiteral("cat\n") << QList<QStringList>{{"cat"}};
        QTest::newRow("empty stage") << QStringLiteral("a || b") << QList<QStringList>{};
        QTest::newRow("unclosed quote") << QStringLiteral("a 'b") << QList<QStringList>{};
        QTest::newRow("shell syntax") << QStringLiteral("a > out") << QList<QStringList>{};
        QTest::newRow("command substitution") << QStringLiteral("a $(b)") << QList<QStringList>{};
    }

    void parsesModePipelines() {
        QFETCH(QString, script);
        QFETCH(QList<QStringList>, programs);
        const std::optional<QList<QStringList>> parsed = parsePipeline(script);
        QCOMPARE(parsed.value_or(QList<QStringList>{}), programs);
    }

    void readsPairsFromModeNames() {
        QTemporaryDir dir;
        for (const char *name :
             {"eng-spa.mode", "spa-eng.mode", "en-gl.mode", "eng-hbs.mode", "eng-hbs_SR.mode",
              "eng-cat_valencia.mode", "en-eo-bytecode.mode", "eng-xyz.mode", "README"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList pairs;
        for (const ApertiumPair &pair : ApertiumTranslator::pairsIn(dir.path()))
            pairs.append(pair.source + QLatin1Char('>') + pair.target + QLatin1Char(' ') +
                         QFileInfo(pair.modeFile).baseName());
        // The Serbian standard has its own mode; Bosnian and Croatian fall back to the general.
        QCOMPARE(pairs, QStringList({"en>bs eng-hbs", "en>es eng-spa", "en>gl en-gl",
                                     "en>hr eng-hbs", "en>sr eng-hbs_SR", "es>en spa-eng"}));
    }

    void escapesWhatApertiumReserves() {
        QCOMPARE(escapeForApertium(QStringLiteral("a^b$c/d<e>f@g#h[i]j{k}l*m\\n")),
                 QByteArray("a\\^b\\$c\\/d\\<e\\>f\\@g\\#h\\[i\\]j\\{k\\}l\\*m\\\\n"));
        QCOMPARE(escapeForApertium(QStringLiteral("nul\u0000 gone")), QByteArray("nul gone"));
        QCOMPARE(cleanApertiumOutput(QByteArray(" El  #perro\\/gato @come \\#1.\n")),
                 QStringLiteral("El perro/gato come #1."));
    }

    void translatesThroughARunningPipeline() {
        const TranslationOutcome outcome =
            translator.translate(QStringLiteral("I paid $5 for a [red] cat/dog."),
                                 QStringLiteral("en"), QStringLiteral("es"));
        QVERIFY2(outcome.ok(), qPrintable(outcome.problem));
        QVERIFY2(outcome.text.contains(QStringLiteral("$5")) &&
                     outcome.text.contains(QStringLiteral("[rojo]")),
                 qPrintable(outcome.text));
        // A long text goes in and out without the pipes stalling.
        const QString many = QStringLiteral("The dog is in the house. ").repeated(400);
        const TranslationOutcome longOne =
            translator.translate(many, QStringLiteral("en"), QStringLiteral("es"));
        QVERIFY2(longOne.ok(), qPrintable(longOne.problem));
        QCOMPARE(longOne.text.count(QStringLiteral("casa")), 400);
    }

    void startsAgainAfterThePipelineDies() {
        QVERIFY(translator
                    .translate(QStringLiteral("Good morning"), QStringLiteral("en"),
                               QStringLiteral("es"))
                    .ok());
        ApertiumPipeline *pipeline =
            translator.runningPipeline(QStringLiteral("en"), QStringLiteral("es"));
        QVERIFY(pipeline);
        const std::vector<pid_t> before = pipeline->processIds();
        QVERIFY(!before.empty());
        ::kill(before[before.size() / 2], SIGKILL);
        const TranslationOutcome outcome = translator.translate(
            QStringLiteral("Good morning"), QStringLiteral("en"), QStringLiteral("es"));
        QVERIFY2(outcome.ok(), qPrintable(outcome.problem));
        QCOMPARE(outcome.text, QStringLiteral("Buenos días"));
        QVERIFY(pipeline->processIds() != before);
    }

    void refusesAPairThatIsNotInstalled() {
        const TranslationOutcome outcome = translator.translate(
            QStringLiteral("Good morning"), QStringLiteral("en"), QStringLiteral("ru"));
        QVERIFY(!outcome.ok());
        QVERIFY(outcome.unsupported);
        QVERIFY2(outcome.problem.contains(QStringLiteral("English into Russian")) &&
                     outcome.problem.contains(QStringLiteral("Spanish")),
                 qPrintable(outcome.problem));
    }
};

QTEST_GUILESS_MAIN(TestApertiumTranslator)
#include "tst_apertium_translator.moc"
