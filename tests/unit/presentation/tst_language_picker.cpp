#include "domain/engine_languages.h"
#include "domain/language_table.h"
#include "presentation/languages/language_picker.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;
using Mode = LanguagePicker::Mode;

namespace {

QStringList codes(const QList<LanguageOption> &options) {
    QStringList list;
    for (const LanguageOption &option : options)
        list.append(option.code);
    return list;
}

QStringList rowCodes(const LanguagePicker &picker) {
    QStringList list;
    for (int row = 0; row < picker.rowCount(); ++row)
        list.append(picker.index(row).data(LanguagePicker::CodeRole).toString());
    return list;
}

} // namespace

class TestLanguagePicker : public QObject {
    Q_OBJECT

private slots:
    void tableAndLookup() {
        const auto &table = allLanguages();
        QCOMPARE(table.size(), 65);
        QSet<QString> seen;
        for (const LanguageOption &option : table) {
            QCOMPARE(option.code, option.code.toLower());
            QVERIFY2(!seen.contains(option.code), qPrintable(option.code));
            seen.insert(option.code);
        }
        QCOMPARE(table.first(), (LanguageOption{"af", "Afrikaans"}));
        QCOMPARE(table.last(), (LanguageOption{"cy", "Welsh"}));
        QCOMPARE(lookupLanguage("DE"), (LanguageOption{"de", "German"}));
        QVERIFY(!lookupLanguage("xx"));
        QVERIFY(!lookupLanguage(""));
        QVERIFY(qHash(LanguageOption{"de", "German"}) != qHash(LanguageOption{"de", "Deutsch"}));
    }

    // Each row: the stored transcription languages, the search text, the codes expected in
    // order (only the first ones when `prefixOnly`), and the total number of rows.
    void displayedLanguages_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("total");

        QTest::newRow("en: exact code first, then table order")
            << QStringList{"ko"} << "en" << QStringList{"en", "hy", "bn", "fr", "sl"} << 5;
        const QStringList s{"sq", "sr", "sk", "sl", "sw", "sv", "es", "bs", "cs", "is",
                            "ms", "af", "eu", "be", "zh", "da", "en", "et", "fi", "id",
                            "ja", "fa", "pl", "pt", "ru", "tr", "vi", "cy"};
        QTest::newRow("s: code prefix, name prefix, code contains, name contains")
            << QStringList{"ko"} << "s" << s << 28;
        QStringList selectedFirst = s;
        selectedFirst.removeOne("ru");
        selectedFirst.prepend("ru");
        QTest::newRow("s: a selected row leads though it ranks last")
            << QStringList{"ko", "ru"} << "s" << selectedFirst << 28;
        QTest::newRow("ge: two name prefixes keep table order")
            << QStringList{"ko"} << "ge" << QStringList{"ka", "de"} << 2;
        QTest::newRow("upper-case query with spaces") << QStringList{"en"} << " KO \n"
                                                      << QStringList{"ko"} << 1;
        QTest::newRow("no query: selected in table order, not selection order")
            << QStringList{"ru", "en"} << "" << QStringList{"en", "ru", "af", "sq"} << 65;
        QTest::newRow("nothing matches") << QStringList{"ru"} << "qq" << QStringList{} << 0;
    }

    void displayedLanguages() {
        QFETCH(QStringList, stored);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QFETCH(int, total);

        MemoryPreferenceStore store;
        UserSettings settings(store);
        settings.setTranscriptionLanguages(stored);
        LanguagePicker picker(&settings, Mode::Transcription);
        picker.setSearchText(query);

        const QStringList shown = codes(picker.displayedLanguages());
        QCOMPARE(shown.size(), total);
        QCOMPARE(shown.mid(0, expected.size()), expected);
        QCOMPARE(rowCodes(picker), shown);
    }

    void matchRank_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("rank");
        QTest::newRow("code equals") << "en"
                                     << "en" << 0;
        QTest::newRow("code starts") << "sq"
                                     << "s" << 1;
        QTest::newRow("name starts") << "es"
                                     << "s" << 2;
        QTest::newRow("code contains") << "bs"
                                       << "s" << 3;
        QTest::newRow("name contains only") << "hy"
                                            << "en" << 4;
    }

    void matchRank() {
        QFETCH(QString, code);
        QFETCH(QString, query);
        QFETCH(int, rank);
        QCOMPARE(LanguagePicker::matchRank(*lookupLanguage(code), query), rank);
    }

    void transcriptionSelectionAndChips() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        LanguagePicker picker(&settings, Mode::Transcription);
        QSignalSpy dismissed(&picker, &LanguagePicker::dismissed);
        const int writesBefore = store.writeCount();

        QCOMPARE(picker.selected(), QStringList{"ru"});
        picker.toggleLanguage("ru"); // the only one stays
        QCOMPARE(picker.selected(), QStringList{"ru"});
        picker.toggleLanguage("en");
        QCOMPARE(picker.selected(), (QStringList{"ru", "en"}));
        QCOMPARE(picker.chips().at(1).toMap().value("isPrimary"), false);
        picker.makePrimary("en");
        QCOMPARE(picker.selected(), (QStringList{"en", "ru"}));
        QCOMPARE(picker.chips().first().toMap().value("label"), QStringLiteral("EN  English"));
        picker.makePrimary("en"); // already primary
        picker.makePrimary("de"); // not selected
        QCOMPARE(picker.selected(), (QStringList{"en", "ru"}));
        picker.toggleLanguage("ru");
        QCOMPARE(picker.selected(), QStringList{"en"});

        picker.removeLanguage("en"); // a chip may remove the last one
        QVERIFY(picker.selected().isEmpty());
        QCOMPARE(picker.rowCount(), 65);
        picker.confirmSelection(); // nothing to confirm: stays open, stores nothing
        QCOMPARE(dismissed.count(), 0);
        QCOMPARE(store.writeCount(), writesBefore);

        picker.toggleLanguage("de");
        picker.toggleLanguage("ja");
        QCOMPARE(store.writeCount(), writesBefore);
        QCOMPARE(rowCodes(picker).mid(0, 3), (QStringList{"de", "ja", "af"}));
        QVERIFY(picker.index(0).data(LanguagePicker::IsSelectedRole).toBool());
        QVERIFY(!picker.index(2).data(LanguagePicker::IsSelectedRole).toBool());
        picker.confirmSelection();
        QCOMPARE(settings.transcriptionLanguages(), (QStringList{"de", "ja"}));
        QCOMPARE(dismissed.count(), 1);
    }

    void dismissStoresNothing() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        LanguagePicker picker(&settings, Mode::Transcription);
        QSignalSpy dismissed(&picker, &LanguagePicker::dismissed);
        picker.toggleLanguage("fr");
        picker.dismissPicker();
        QCOMPARE(dismissed.count(), 1);
        QCOMPARE(store.writeCount(), 0);
        QCOMPARE(settings.transcriptionLanguages(), QStringList{"ru"});
        picker.reload(); // appearing again starts from the stored value
        QCOMPARE(picker.selected(), QStringList{"ru"});
    }

    void translationModeStoresUpperCase() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        LanguagePicker picker(&settings, Mode::Translation);
        QCOMPARE(picker.title(), QStringLiteral("Select Translation Language"));
        QCOMPARE(picker.selected(), QStringList{"es"}); // stored "ES"
        QCOMPARE(rowCodes(picker).first(), QStringLiteral("es"));
        picker.toggleLanguage("de");
        QCOMPARE(picker.selected(), QStringList{"de"});
        picker.toggleLanguage("de"); // a radio choice: tapping it again keeps it
        QCOMPARE(picker.selected(), QStringList{"de"});
        picker.confirmSelection();
        QCOMPARE(settings.translationLanguage(), QStringLiteral("DE"));
        QCOMPARE(store.value(setting::translationLanguage.key()).toString(), "DE");
        QCOMPARE(settings.transcriptionLanguages(), QStringList{"ru"});

        LanguagePicker reopened(&settings, Mode::Translation);
        QCOMPARE(reopened.selected(), QStringList{"de"});
        QVERIFY(reopened.index(0).data(LanguagePicker::IsSelectedRole).toBool());
        QCOMPARE(reopened.index(0).data(LanguagePicker::DisplayCodeRole), QVariant("DE"));
    }

    void storedCodesOutsideTheTable() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        settings.setTranscriptionLanguages({"xx", "EN"});
        LanguagePicker picker(&settings, Mode::Transcription);
        QCOMPARE(picker.chips().first().toMap().value("label"), QStringLiteral("XX  XX"));
        QCOMPARE(picker.chips().at(1).toMap().value("label"), QStringLiteral("EN  English"));
        QVERIFY(!rowCodes(picker).contains("xx"));
        QCOMPARE(picker.rowCount(), 65);
        // A code stored in another case is that row, not a new hint.
        QVERIFY(picker.isSelected("en"));
        QCOMPARE(rowCodes(picker).first(), QStringLiteral("en"));
        picker.toggleLanguage("en");
        QCOMPARE(picker.selected(), QStringList{"xx"});
        picker.toggleLanguage("en");
        picker.makePrimary("en");
        picker.confirmSelection();
        QCOMPARE(settings.transcriptionLanguages(), (QStringList{"en", "xx"}));
    }

    void emptyStoredListOpensWithRussian() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        settings.setTranscriptionLanguages({});
        LanguagePicker picker(&settings, Mode::Transcription);
        QCOMPARE(picker.selected(), QStringList{"ru"});
        QVERIFY(picker.chips().first().toMap().value("isPrimary").toBool());
    }

    void reorderingKeepsRowsInPlace() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        LanguagePicker picker(&settings, Mode::Transcription);
        QSignalSpy reset(&picker, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&picker, &QAbstractItemModel::dataChanged);
        picker.toggleLanguage("cy");
        QCOMPARE(reset.count(), 0); // the list keeps its scroll position
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rowCodes(picker).mid(0, 2), (QStringList{"ru", "cy"}));
        picker.setSearchText("w");
        QCOMPARE(reset.count(), 1);
    }

    // The app's own engine announces what it serves; its rows are marked, the rest stay.
    void languagesServedHereAreMarkedNotFiltered() {
        const EngineLanguages served =
            EngineLanguages::fromJson(QJsonDocument::fromJson(R"({"transcription": ["EN", "en", 7],
                                        "translation": {"en": ["es", "ca", "es"], "fr": ["en"],
                                                        "de": "not a list"}})")
                                          .object());
        QCOMPARE(served.transcription, QStringList{"en"});
        QCOMPARE(served.translationTargets(), (QStringList{"es", "ca"})); // not French's
        QVERIFY(EngineLanguages::fromJson({}).translationTargets().isEmpty());

        MemoryPreferenceStore store;
        UserSettings settings(store);
        LanguagePicker picker(&settings, Mode::Translation);
        QSignalSpy changed(&picker, &QAbstractItemModel::dataChanged);
        picker.setServedHere(served.translationTargets());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(picker.rowCount(), 65);
        QStringList marked;
        for (int row = 0; row < picker.rowCount(); ++row) {
            if (picker.index(row).data(LanguagePicker::IsServedHereRole).toBool())
                marked.append(picker.index(row).data(LanguagePicker::CodeRole).toString());
        }
        QCOMPARE(marked, (QStringList{"es", "ca"}));
    }
};

QTEST_GUILESS_MAIN(TestLanguagePicker)
#include "tst_language_picker.moc"
