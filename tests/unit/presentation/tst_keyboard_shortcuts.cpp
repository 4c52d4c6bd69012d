#include "presentation/keyboard_shortcuts.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/user_settings.h"

#include <QKeySequence>
#include <QTest>

using namespace lexavo;

class TestKeyboardShortcuts : public QObject {
    Q_OBJECT

private slots:
    // One key, one action: a sequence bound twice would fire one of them at random.
    void everySequenceIsValidAndBoundOnce() {
        KeyboardShortcuts shortcuts;
        QStringList seen;
        for (const KeyboardShortcuts::Shortcut &shortcut : KeyboardShortcuts::all()) {
            QVERIFY(!shortcut.title.isEmpty());
            for (const QString &text : shortcut.sequences) {
                const QKeySequence sequence(text);
                QVERIFY2(!sequence.isEmpty() && sequence[0].key() != Qt::Key_unknown,
                         qPrintable(text));
                const QString normal = sequence.toString(QKeySequence::PortableText);
                QVERIFY2(!seen.contains(normal), qPrintable(normal));
                seen << normal;
            }
        }
        QCOMPARE(shortcuts.rows().size(), KeyboardShortcuts::all().size());
        QCOMPARE(shortcuts.withKeys(QStringLiteral("Notes"), QStringLiteral("notes")),
                 QStringLiteral("Notes (Ctrl+Shift+N)"));
        QCOMPARE(shortcuts.withKeys(QStringLiteral("Notes"), QStringLiteral("nothing")),
                 QStringLiteral("Notes"));
        QCOMPARE(shortcuts.sequences(QStringLiteral("shortcuts")),
                 (QVariantList{QStringLiteral("F1"), QStringLiteral("Ctrl+/")}));
    }

    void textSizeStepsStopAtEitherEnd_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("to");
        QTest::newRow("up") << 16.0 << 1 << 19.0;
        QTest::newRow("down") << 16.0 << -1 << 14.0;
        QTest::newRow("up from the old largest") << 22.0 << 1 << 30.0;
        QTest::newRow("largest stays") << 44.0 << 1 << 44.0;
        QTest::newRow("smallest stays") << 14.0 << -1 << 14.0;
        QTest::newRow("between steps goes to the next one") << 15.0 << 1 << 16.0;
    }
    void textSizeStepsStopAtEitherEnd() {
        QFETCH(double, from);
        QFETCH(int, direction);
        QFETCH(double, to);
        MemoryPreferenceStore store;
        UserSettings settings(store);
        settings.setFontSize(from);
        settings.stepTextSize(direction);
        QCOMPARE(settings.fontSize(), to);
    }
};

QTEST_GUILESS_MAIN(TestKeyboardShortcuts)
#include "tst_keyboard_shortcuts.moc"
