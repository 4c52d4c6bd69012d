// Apertium pipelines kept running: real programs from the installed pairs.

#include "apertium_mode.h"
#include "apertium_pipeline.h"
#include "apertium_translator.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace lexavo::server;

// Lets a list of argument lists be the type of a test data column; it has to stand outside any
// namespace and before its first use.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestApertiumTranslator : public QObject {
    Q_OBJECT

    ApertiumTranslator translator;

private slots:
    void parsesModePipelines_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<QStringList>>("programs"); // empty: refused
        // The quotes go but keep "/a b/x.bin" as one argument. Of the placeholders, $2 disappears
        // and $1 becomes "-n".
        QTest::newRow("quoted paths and options")
            << QStringLiteral(
                   "lt-proc -z '/a b/x.bin' | apertium-tagger -z -g $2 'p' | lt-proc -z $1 g")
            << QList<QStringList>{{"lt-proc", "-z", "/a b/x.bin"},
                                  {"apertium-tagger", "-z", "-g", "p"},
                                  {"lt-proc", "-z", "-n", "g"}};
        QTest::newRow("one program") << QStringLiteral("cat\n") << QList<QStringList>{{"cat"}};
        QTest::newRow("empty stage") << QStringLiteral("a || b") << QList<QStringList>{};
        QTest::newRow("unclosed quote") << QStringLiteral("a 'b") << QList<QStringList>{};
        // Only plain programs joined by pipes are accepted; a redirection or a substitution makes
        // the whole script refused, not just that stage.
        QTest::newRow("shell syntax") << QStringLiteral("a > out") << QList<QStringList>{};
        QTest::newRow("command substitution") << QStringLiteral("a $(b)") << QList<QStringList>{};
    }

    void parsesModePipelines() {
        QFETCH(QString, script);
        QFETCH(QList<QStringList>, programs);
        const std::optional<QList<QStringList>> parsed = parsePipeline(script);
        // A refused script gives no value, which value_or turns into the empty list the refusal
        // rows expect.
        QCOMPARE(parsed.value_or(QList<QStringList>{}), programs);
    }

    // The files are left empty, so the pairs have to come from the names alone. Three-letter codes
    // become two-letter ones, and eng-hbs serves several targets. The valencia variant, the
    // bytecode mode, the unknown code xyz and the README must give no pair.
    void readsPairsFromModeNames() {
        QTemporaryDir dir;
        for (const char *name :
             {"eng-spa.mode", "spa-eng.mode", "en-gl.mode", "eng-hbs.mode", "eng-hbs_SR.mode",
              "eng-cat_valencia.mode", "en-eo-bytecode.mode", "eng-xyz.mode", "README"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList pairs;
        // The mode's name is added to each entry because the language codes alone would not show
        // which file Serbian was given.
        for (const ApertiumPair &pair : ApertiumTranslator::pairsIn(dir.path()))
            pairs.append(pair.source + QLatin1Char('>') + pair.target + QLatin1Char(' ') +
                         QFileInfo(pair.modeFile).baseName());
        // The Serbian standard has its own mode; Bosnian and Croatian fall back to the general.
        QCOMPARE(pairs, QStringList({"en>bs eng-hbs", "en>es eng-spa", "en>gl en-gl",
                                     "en>hr eng-hbs", "en>sr eng-hbs_SR", "es>en spa-eng"}));
    }

    void escapesWhatApertiumReserves() {
        // Most reserved characters get a backslash, while @, # and * are wrapped in square
        // brackets, so "f@g" becomes "f[@]g". The input ends in a backslash and the letter n, not
        // a line break, hence the doubled backslash.
        QCOMPARE(escapeForApertium(QStringLiteral("a^b$c/d<e>f@g#h[i]j{k}l*m\\n")),
                 QByteArray("a\\^b\\$c\\/d\\<e\\>f[@]g[#]h\\[i\\]j\\{k\\}l[*]m\\\\n"));
        QCOMPARE(escapeForApertium(QStringLiteral("nul\u0000 gone")), QByteArray("nul gone"));
        // Bare #, @ and * are marks and are removed, but "\\#1" is an escaped character and stays
        // as "#1". Outer blanks are trimmed and the double space becomes one.
        QCOMPARE(cleanApertiumOutput(QByteArray(" El  #perro\\/gato @come \\#1.\n")),
                 QStringLiteral("El perro/gato come #1."));
        // The way back for the bracketed form: "[#]" and "[*]" give the character itself, whereas
        // the bare star before "una" is a mark and goes.
        QCOMPARE(cleanApertiumOutput(QByteArray("C[#] es *una [*]5[\\]]\n")),
                 QStringLiteral("C# es una *5]"));
    }

    // Needs the English to Spanish pair installed. "$5" and "[rojo]" show that reserved characters
    // survive the way in and out while the word between the brackets is still translated.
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
        // The input is 400 sentences of 25 characters, 10000 in all; one "casa" for each shows
        // that none was lost or repeated.
        QCOMPARE(longOne.text.count(QStringLiteral("casa")), 400);
    }

    // The generator's marks are dropped from its output; the same characters typed by the user
    // are not marks and stay.
    void keepsTheUsersOwnMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("hash") << "C# is a language."
                              << "C#";
        QTest::newRow("star") << "Rate it 5* now."
                              << "5*";
        QTest::newRow("at") << "Write to ada@example.com today."
                            << "ada@example.com";
        // Only the mark is looked for, because the word after it is translated.
        QTest::newRow("hash first") << "The #weather is nice."
                                    << "#";
    }
    void keepsTheUsersOwnMarks() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const TranslationOutcome outcome =
            translator.translate(text, QStringLiteral("en"), QStringLiteral("es"));
        QVERIFY2(outcome.ok(), qPrintable(outcome.problem));
        QVERIFY2(outcome.text.contains(kept), qPrintable(outcome.text));
    }

    // A text the chain cannot carry at all must not look like a chain that lost it: restarting
    // costs seconds, and every other translation waits meanwhile.
    void aTextWithoutWordsLeavesTheChainRunning_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("translation");
        // Nothing is left once the nulls are dropped, and the answer must be an empty success, not
        // a failure.
        QTest::newRow("nulls") << QString(5, QChar(u'\0')) << QString();
        // The blanks come back exactly as they were, without the trimming that translated output
        // gets.
        QTest::newRow("nulls and blanks") << QStringLiteral(" \u0000\n") << QStringLiteral(" \n");
    }
    void aTextWithoutWordsLeavesTheChainRunning() {
        QFETCH(QString, text);
        QFETCH(QString, translation);
        // Makes sure the chain is up, whichever test ran before, so that there is a running
        // pipeline to look at below.
        QVERIFY(translator
                    .translate(QStringLiteral("Good morning"), QStringLiteral("en"),
                               QStringLiteral("es"))
                    .ok());
        ApertiumPipeline *pipeline =
            translator.runningPipeline(QStringLiteral("en"), QStringLiteral("es"));
        QVERIFY(pipeline);
        const std::vector<pid_t> before = pipeline->processIds();
        const TranslationOutcome outcome =
            translator.translate(text, QStringLiteral("en"), QStringLiteral("es"));
        QVERIFY2(outcome.ok(), qPrintable(outcome.problem));
        QCOMPARE(outcome.text, translation);
        // The same process ids mean that nothing was restarted; a restart could give the same text
        // and go unnoticed otherwise.
        QCOMPARE(pipeline->processIds(), before);
        // Nulls inside words are dropped, the words translated.
        const TranslationOutcome words = translator.translate(
            QStringLiteral("Good\u0000 morning"), QStringLiteral("en"), QStringLiteral("es"));
        QCOMPARE(words.text, QStringLiteral("Buenos días"));
    }

    // Kills one program of a running chain and expects the next translation to succeed as if
    // nothing had happened.
    void startsAgainAfterThePipelineDies() {
        QVERIFY(translator
                    .translate(QStringLiteral("Good morning"), QStringLiteral("en"),
                               QStringLiteral("es"))
                    .ok());
        ApertiumPipeline *pipeline =
            translator.runningPipeline(QStringLiteral("en"), QStringLiteral("es"));
        QVERIFY(pipeline);
        const std::vector<pid_t> before = pipeline->processIds();
        // The kill below indexes into this list, so it must not be empty. It takes the middle
        // entry: of three programs, the second, whose neighbours are still alive.
        QVERIFY(!before.empty());
        ::kill(before[before.size() / 2], SIGKILL);
        // This single call has to notice the broken chain, start a new one and still translate the
        // text; the caller does not retry.
        const TranslationOutcome outcome = translator.translate(
            QStringLiteral("Good morning"), QStringLiteral("en"), QStringLiteral("es"));
        QVERIFY2(outcome.ok(), qPrintable(outcome.problem));
        QCOMPARE(outcome.text, QStringLiteral("Buenos días"));
        // The same pipeline object is asked again, so a restart has to replace the processes
        // inside it and leave the pointer valid.
        QVERIFY(pipeline->processIds() != before);
    }

    // Relies on a machine with English to Spanish installed but not English to Russian. The
    // refusal is flagged as unsupported, apart from its message, so a caller can tell it from a
    // chain that failed.
    void refusesAPairThatIsNotInstalled() {
        const TranslationOutcome outcome = translator.translate(
            QStringLiteral("Good morning"), QStringLiteral("en"), QStringLiteral("ru"));
        QVERIFY(!outcome.ok());
        QVERIFY(outcome.unsupported);
        // The message names the languages in words, not codes, and mentions Spanish, which is
        // available.
        QVERIFY2(outcome.problem.contains(QStringLiteral("English into Russian")) &&
                     outcome.problem.contains(QStringLiteral("Spanish")),
                 qPrintable(outcome.problem));
    }
};

QTEST_GUILESS_MAIN(TestApertiumTranslator)
#include "tst_apertium_translator.moc"
