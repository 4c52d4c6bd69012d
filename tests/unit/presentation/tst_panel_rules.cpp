/*
 * Checks when text may be translated, how language codes become labels, and that notes outlive the
 * store that wrote them. The label and button tests pass plain values to DictionaryPanelRules and
 * share no state. The notes test writes through UserSettings on top of a JsonPreferenceStore,
 * destroys both and reads the same path with a new pair, so the file path is all that links one
 * run to the next.
 */
#include "presentation/dictionary/dictionary_panel_rules.h"
#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/user_settings.h"

#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;

// The dictionary pane's rules and the notes pane's persistence.
class TestPanelRules : public QObject {
    Q_OBJECT

private slots:
    void translateButton_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("empty") << "" << false << false;
        // Text made only of whitespace counts as empty, line breaks included, while " hola \n" is
        // enough to enable the button.
        QTest::newRow("spaces and line breaks") << "  \n\t \r\n" << false << false;
        QTest::newRow("a word") << " hola \n" << false << true;
        QTest::newRow("a word while translating") << "hola" << true << false;
    }

    void translateButton() {
        QFETCH(QString, text);
        QFETCH(bool, busy);
        QFETCH(bool, enabled);
        QCOMPARE(DictionaryPanelRules::canTranslate(text, busy), enabled);
    }

    void directionLabels() {
        // An empty list still yields a label, RU; of several languages only the first is shown, so
        // {en, de} gives EN.
        QCOMPARE(DictionaryPanelRules::sourceLanguageLabel({}), QStringLiteral("RU"));
        QCOMPARE(DictionaryPanelRules::sourceLanguageLabel({"en", "de"}), QStringLiteral("EN"));
        QCOMPARE(DictionaryPanelRules::targetLanguageLabel("es"), QStringLiteral("ES"));
        QCOMPARE(DictionaryPanelRules::languageChipLabels({}), QStringList{"RU"});
        QCOMPARE(DictionaryPanelRules::languageChipLabels({"en", "pt-br"}),
                 (QStringList{"EN", "PT-BR"}));
    }

    // Each keystroke is written through, so quitting at any moment keeps what was typed.
    void notesSurviveARestart() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("settings.json");
        // The last symbol is a surrogate pair in UTF-16, so one of the prefixes stored below ends
        // in half a character.
        const QString typed =
            QString::fromUtf8("Dose: 5\xC2\xA0mg \xE2\x80\x94 check \xF0\x9F\x92\x8A\n");
        {
            JsonPreferenceStore store(path);
            UserSettings settings(store);
            for (qsizetype i = 1; i <= typed.size(); ++i)
                settings.setNotepadText(typed.left(i));
            // no explicit save: the process just ends here
        }
        {
            JsonPreferenceStore store(path);
            QVERIFY(store.problem().isEmpty());
            UserSettings settings(store);
            QCOMPARE(settings.notepadText(), typed);
            settings.setNotepadText(QString()); // Clear notes
        }
        JsonPreferenceStore store(path);
        QCOMPARE(UserSettings(store).notepadText(), QString());
    }
};

QTEST_GUILESS_MAIN(TestPanelRules)
#include "tst_panel_rules.moc"
