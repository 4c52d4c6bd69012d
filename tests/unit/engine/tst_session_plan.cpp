#include "apertium_translator.h"
#include "session_plan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace lexavo::server;

class TestSessionPlan : public QObject {
    Q_OBJECT

private slots:
    void plansWhatThisComputerCanDo_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("translation");      // the streamed language, "-" for none
        QTest::addColumn<QStringList>("warningParts"); // empty: no warning

        const QStringList englishOnly{"language limit", "understands English only"};
        const QStringList noRussian{"language limit", "cannot translate English into Russian",
                                    "it can into Catalan and Spanish"};
        QTest::newRow("English into Spanish")
            << QByteArray(R"({"language":"en","language_hints":["en"],
                "enable_streaming_translation":true,
                "translation":{"type":"one_way","target_language":"es"}})")
            << "es" << QStringList();
        QTest::newRow("regional English codes are English")
            << QByteArray(R"({"language":"EN-us","language_hints":[" en_GB "],
                "translation":{"type":"one_way","target_language":"ES"}})")
            << "es" << QStringList();
        QTest::newRow("English into English repeats the English")
            << QByteArray(
                   R"({"language":"en","translation":{"type":"one_way","target_language":"en"}})")
            << "en" << QStringList();
        QTest::newRow("translation off")
            << QByteArray(R"({"language":"en","enable_streaming_translation":false,
                "translation":{"type":"one_way","target_language":"ru"}})")
            << "-" << QStringList();
        QTest::newRow("Russian speech") << QByteArray(R"({"language":"ru","language_hints":["ru"],
                "translation":{"type":"one_way","target_language":"es"}})")
                                        << "es" << englishOnly;
        QTest::newRow("a hint in another language")
            << QByteArray(R"({"language":"en","language_hints":["en","de"],
                "translation":{"type":"one_way","target_language":"es"}})")
            << "es" << englishOnly;
        QTest::newRow("no Russian translation")
            << QByteArray(
                   R"({"language":"en","translation":{"type":"one_way","target_language":"ru"}})")
            << "-" << noRussian;
        QTest::newRow("both, in one text")
            << QByteArray(
                   R"({"language":"ru","translation":{"type":"one_way","target_language":"ru"}})")
            << "-" << (englishOnly + noRussian.mid(1));
        QTest::newRow("two-way takes the side that is not English")
            << QByteArray(R"({"language":"es","language_hints":["es","en"],
                "translation":{"type":"two_way","language_a":"es","language_b":"en"}})")
            << "es" << englishOnly;
    }

    void plansWhatThisComputerCanDo() {
        QFETCH(QByteArray, config);
        QFETCH(QString, translation);
        QFETCH(QStringList, warningParts);
        const QList<ApertiumPair> pairs{{"en", "es", "eng-spa.mode"},
                                        {"en", "ca", "eng-cat.mode"},
                                        {"es", "en", "spa-eng.mode"}};
        const SessionPlan plan =
            SessionPlan::forConfig(QJsonDocument::fromJson(config).object(), pairs);
        QCOMPARE(plan.translationLanguage.value_or(QStringLiteral("-")), translation);
        if (warningParts.isEmpty())
            QCOMPARE(plan.warning, QString());
        for (const QString &part : warningParts)
            QVERIFY2(plan.warning.contains(part), qPrintable(plan.warning));
    }
};

QTEST_GUILESS_MAIN(TestSessionPlan)
#include "tst_session_plan.moc"
