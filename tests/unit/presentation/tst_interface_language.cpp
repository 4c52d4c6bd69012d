#include "presentation/settings/interface_language.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"

#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

namespace {

const QStringList shipped{"de", "es", "fr", "ja", "pt_BR", "ru", "uk", "zh_CN"};

QStringList ids(const QVariantList &rows) {
    QStringList list;
    for (const QVariant &row : rows)
        list.append(row.toMap().value(QStringLiteral("id")).toString());
    return list;
}

QStringList selected(const QVariantList &rows) {
    QStringList list;
    for (const QVariant &row : rows) {
        if (row.toMap().value(QStringLiteral("isSelected")).toBool())
            list.append(row.toMap().value(QStringLiteral("id")).toString());
    }
    return list;
}

} // namespace

class TestInterfaceLanguage : public QObject {
    Q_OBJECT

private slots:
    void resolvesTheLanguageToShow_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("expected");
        const QString none;
        QTest::newRow("the desktop's") << none << QStringList{"de-DE"} << "de";
        QTest::newRow("another region of it") << none << QStringList{"de-AT"} << "de";
        QTest::newRow("a region with its own catalogue") << none << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("the language's other region") << none << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("the same script elsewhere") << none << QStringList{"zh-Hans-SG"} << "zh_CN";
        QTest::newRow("not another script") << none << QStringList{"zh-TW"} << "en";
        QTest::newRow("the first with a catalogue")
            << none << QStringList{"nl-NL", "fr-FR", "de"} << "fr";
        QTest::newRow("English before it needs none") << none << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("no catalogue for any") << none << QStringList{"nl", "sv"} << "en";
        QTest::newRow("the C locale") << none << QStringList{"C"} << "en";
        QTest::newRow("nothing said") << none << QStringList{} << "en";
        QTest::newRow("the user's choice first") << "ja" << QStringList{"de"} << "ja";
        QTest::newRow("English chosen") << "en" << QStringList{"de"} << "en";
        QTest::newRow("a choice no longer carried") << "it" << QStringList{"de"} << "de";
        QTest::newRow("a stored path") << "../../etc/passwd" << QStringList{"ru"} << "ru";
    }
    void resolvesTheLanguageToShow() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, desktop);
        QFETCH(QString, expected);
        QCOMPARE(InterfaceLanguage::resolve(chosen, desktop, shipped), expected);
    }

    void namesEachLanguageInItself_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("de") << "de"
                            << "Deutsch";
        QTest::newRow("en") << "en"
                            << "English";
        QTest::newRow("es") << "es"
                            << "Español";
        QTest::newRow("fr") << "fr"
                            << "Français";
        QTest::newRow("ja") << "ja"
                            << "日本語";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Português (Brasil)";
        QTest::newRow("ru") << "ru"
                            << "Русский";
        QTest::newRow("uk") << "uk"
                            << "Українська";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "简体中文";
    }
    void namesEachLanguageInItself() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(InterfaceLanguage::nativeName(code), name);
    }

    // The chooser lists the desktop's language and every carried one; a choice is stored for
    // the next start, says so while it differs from what this run shows, and is what the next
    // start shows.
    void aChoiceWaitsForTheNextStart() {
        MemoryPreferenceStore store;
        InterfaceLanguage language(store, shipped, {"de-DE"});
        QCOMPARE(language.current(), QStringLiteral("de"));
        QCOMPARE(ids(language.rows()),
                 QStringList({"", "de", "en", "es", "fr", "pt_BR", "ru", "uk", "ja", "zh_CN"}));
        QCOMPARE(language.rows().first().toMap().value("title").toString(),
                 QStringLiteral("As the system (Deutsch)"));
        QCOMPARE(selected(language.rows()), QStringList{""});
        QVERIFY(language.note().isEmpty());

        QSignalSpy changed(&language, &InterfaceLanguage::chosenChanged);
        language.choose(QStringLiteral("ja"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(readText(store, setting::interfaceLanguage), QStringLiteral("ja"));
        QCOMPARE(selected(language.rows()), QStringList{"ja"});
        QCOMPARE(language.current(), QStringLiteral("de"));
        QVERIFY(!language.note().isEmpty());
        QCOMPARE(InterfaceLanguage(store, shipped, {"de-DE"}).current(), QStringLiteral("ja"));

        // Back to the desktop's, which this run shows: nothing waits.
        language.choose(QString());
        QCOMPARE(selected(language.rows()), QStringList{""});
        QVERIFY(language.note().isEmpty());
        // German chosen outright is shown now too, yet stays German on a desktop in French.
        language.choose(QStringLiteral("de"));
        QVERIFY(language.note().isEmpty());
        QCOMPARE(InterfaceLanguage(store, shipped, {"fr-FR"}).current(), QStringLiteral("de"));
    }

    void refusesWhatItDoesNotOffer() {
        MemoryPreferenceStore store;
        InterfaceLanguage language(store, shipped, {"fr"});
        language.choose(QStringLiteral("pt_BR"));
        const int writes = store.writeCount();
        for (const char *id : {"it", "de_DE", "../de", "EN"})
            language.choose(QString::fromLatin1(id));
        QCOMPARE(store.writeCount(), writes);
        QCOMPARE(language.chosen(), QStringLiteral("pt_BR"));

        // A value written by hand that names no catalogue reads as following the desktop.
        store.setValue(setting::interfaceLanguage.key(), QStringLiteral("klingon"));
        QCOMPARE(language.chosen(), QString());
        QCOMPARE(InterfaceLanguage(store, shipped, {"fr"}).current(), QStringLiteral("fr"));
    }
};

QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interface_language.moc"
