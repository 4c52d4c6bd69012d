// How a session's terms become decoder words: their pronunciations (espeak-ng's phonemes in the
// acoustic model's phones, letter rules where espeak-ng gives nothing), the words planned for
// each term, and what the user is told. The decoder itself is exercised by the engine tests.

#include "session_vocabulary.h"
#include "term_pronouncer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace lexavo::server;

namespace {

QString phones(const QStringList &list) {
    return list.join(QLatin1Char(' '));
}

// A few words of the pronunciation dictionary, with its own oddity: "dr" read as "drive".
QByteArray lookup(const QString &word) {
    static const QHash<QString, QByteArray> dictionary{
        {QStringLiteral("insulin"), "IH N S AH L AH N"},
        {QStringLiteral("dr"), "D R AY V"},
        {QStringLiteral("summary"), "S AH M ER IY"},
        {QStringLiteral("judgment"), "JH AH JH M AH N T"},
    };
    return dictionary.value(word);
}

} // namespace

class TestSessionVocabulary : public QObject {
    Q_OBJECT

private slots:
    void ipaBecomesModelPhones_data() {
        QTest::addColumn<QString>("ipa");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stress and length marks carry nothing")
            << QStringLiteral("mˈɛtfoːɹmˌɪn") << "M EH T F AO R M IH N";
        QTest::newRow("flap and reduced vowels")
            << QStringLiteral("ˈæɾoːɹvˌæstɐtˌɪn") << "AE T AO R V AE S T AH T IH N";
        QTest::newRow("an affricate is one phone, not t and sh")
            << QStringLiteral("tʃˈɜːtʃ") << "CH ER CH";
        QTest::newRow("diphthongs") << QStringLiteral("kˈaʊboʊɪ") << "K AW B OW IH";
        QTest::newRow("a doubled phone of spelling sounds once")
            << QStringLiteral("ˌɛmˌɑːɹɹˈaɪ") << "EH M AA R AY";
        QTest::newRow("clauses and unknown symbols")
            << QStringLiteral("dˈɑːktɚ ɑːkˈɔŋkwoʊ ʘ") << "D AA K T ER AA K AO NG K W OW";
        QTest::newRow("nothing") << QString() << "";
    }

    void ipaBecomesModelPhones() {
        QFETCH(QString, ipa);
        QFETCH(QString, expected);
        QCOMPARE(phones(TermPronouncer::phonesOfIpa(ipa)), expected);
    }

    void letterRulesReadNumbersAndAbbreviations_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("vitamin") << "B12"
                                 << "B IY T W EH L V";
        QTest::newRow("abbreviation spelt out") << "MRI"
                                                << "EH M AA R AY";
        QTest::newRow("a year") << "2024"
                                << "T UW TH AW Z AH N D T W EH N T IY F AO R";
        QTest::newRow("leading zeros digit by digit") << "007"
                                                      << "Z IH R OW Z IH R OW S EH V AH N";
        QTest::newRow("hundreds") << "311"
                                  << "TH R IY HH AH N D R AH D IH L EH V AH N";
        QTest::newRow("digraphs and a silent e") << "chase"
                                                 << "CH AE S";
        QTest::newRow("soft c, doubled consonant") << "cell"
                                                   << "S EH L";
        QTest::newRow("a word without vowels is spelt") << "nth"
                                                        << "EH N T IY EY CH";
        QTest::newRow("only symbols") << "+%&"
                                      << "";
    }

    void letterRulesReadNumbersAndAbbreviations() {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(phones(TermPronouncer::phonesOfSpelling(word)), expected);
        const TermPronouncer::Pronunciation p = TermPronouncer(false).pronounce(word);
        QCOMPARE(phones(p.phones), expected);
        QCOMPARE(p.source, TermPronouncer::Source::LetterRules);
    }

    // espeak-ng says numbers and abbreviations as a person would.
    void espeakReadsWhatRulesCannot_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("part");
        QTest::newRow("a title") << "Dr."
                                 << "D AA K T ER";
        QTest::newRow("a number inside a name") << "COVID-19"
                                                << "N AY N T IY N";
        QTest::newRow("an English spelling") << "atorvastatin"
                                             << "V AE S T AH T IH N";
    }

    void espeakReadsWhatRulesCannot() {
        QFETCH(QString, word);
        QFETCH(QString, part);
        const TermPronouncer pronouncer;
        if (!pronouncer.hasEspeak())
            QSKIP("espeak-ng's library is not installed");
        const TermPronouncer::Pronunciation p = pronouncer.pronounce(word);
        QCOMPARE(p.source, TermPronouncer::Source::Espeak);
        QVERIFY2(phones(p.phones).contains(part), qPrintable(phones(p.phones)));
    }

    void termsComeFromTheContextObject_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("no context") << QByteArray(R"({"language":"en"})") << QStringList();
        QTest::newRow("a plain text context is no list of terms")
            << QByteArray(R"({"context":"metformin, insulin"})") << QStringList();
        QTest::newRow("terms not a list")
            << QByteArray(R"({"context":{"terms":"metformin"}})") << QStringList();
        QTest::newRow("trimmed, once whatever the case, texts only")
            << QByteArray(R"({"context":{"text":"Notes.","terms":
                [" Dr.  Okonkwo ","metformin",7,"METFORMIN","",null,"dr. okonkwo"]}})")
            << QStringList{"Dr. Okonkwo", "metformin"};
    }

    void termsComeFromTheContextObject() {
        QFETCH(QByteArray, config);
        QFETCH(QStringList, terms);
        QCOMPARE(SessionVocabulary::termsOf(QJsonDocument::fromJson(config).object()), terms);
    }

    void termsAreBounded() {
        QJsonArray many;
        for (int i = 0; i < SessionVocabulary::maximumTerms + 20; ++i)
            many.append(QStringLiteral("term%1").arg(i));
        const QStringList terms = SessionVocabulary::termsOf(
            {{QStringLiteral("context"), QJsonObject{{QStringLiteral("terms"), many}}}});
        QCOMPARE(terms.size(), SessionVocabulary::maximumTerms);
        QCOMPARE(terms.last(), QStringLiteral("term%1").arg(SessionVocabulary::maximumTerms - 1));
    }

    // One decoder word per term, kept whole; a longer term's unknown words are words on their
    // own too; dictionary words keep the dictionary's phones; what cannot be said is counted.
    void plansOneWordPerTerm() {
        const QStringList terms{"Dr. Okonkwo",      "insulin",   "+++",
                                "summary judgment", "metformin", "a b c d e f g h i"};
        const SessionVocabulary vocabulary =
            SessionVocabulary::plan(terms, lookup, TermPronouncer(false));

        QHash<QByteArray, SessionVocabulary::Entry> entries;
        for (const SessionVocabulary::Entry &entry : vocabulary.entries())
            entries.insert(entry.key, entry);
        QCOMPARE(entries.keys().size(), vocabulary.entries().size());
        QCOMPARE(QSet<QByteArray>(entries.keyBegin(), entries.keyEnd()),
                 (QSet<QByteArray>{"~dr_okonkwo", "~okonkwo", "~insulin", "~summary_judgment",
                                   "~metformin"}));
        // "Dr." is not the dictionary's "drive"; the rest of the name follows it.
        QVERIFY(!entries["~dr_okonkwo"].phones.startsWith("D R AY V"));
        QVERIFY(entries["~dr_okonkwo"].phones.endsWith(entries["~okonkwo"].phones));
        QCOMPARE(entries["~insulin"].phones, QByteArray("IH N S AH L AH N"));
        QCOMPARE(entries["~summary_judgment"].phones, QByteArray("S AH M ER IY JH AH JH M AH N T"));
        QCOMPARE(entries["~dr_okonkwo"].spelling, (QStringList{"Dr.", "Okonkwo"}));

        // Symbols only, and a term of more words than any name has.
        QCOMPARE(vocabulary.report().added, 4);
        QCOMPARE(vocabulary.report().ignored, 2);
        QCOMPARE(vocabulary.report().fromRules, 3); // Dr., Okonkwo, metformin

        QCOMPARE(vocabulary.spell({"the", "~dr_okonkwo", "said", "~insulin"}),
                 (QStringList{"the", "Dr.", "Okonkwo", "said", "insulin"}));
    }

    void noticeSaysWhatWasTaken_data() {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("ignored");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no terms") << 0 << 0 << QString();
        QTest::newRow("one") << 1 << 0 << "1 term added to this session's recogniser.";
        QTest::newRow("some left out")
            << 12 << 1
            << "12 terms added to this session's recogniser; 1 left out (nothing in it can be "
               "said).";
        QTest::newRow("none usable")
            << 0 << 2
            << "0 terms added to this session's recogniser; 2 left out (nothing in them can be "
               "said).";
    }

    void noticeSaysWhatWasTaken() {
        QFETCH(int, added);
        QFETCH(int, ignored);
        QFETCH(QString, notice);
        SessionVocabulary::Report report;
        report.added = added;
        report.ignored = ignored;
        QCOMPARE(report.notice(), notice);
    }
};

QTEST_GUILESS_MAIN(TestSessionVocabulary)
#include "tst_session_vocabulary.moc"
