/*
 * Loads the settings from two starting points and checks what the typed readers return: a fixture
 * holding a value for each key in the table, read through a JsonPreferenceStore, and an empty
 * MemoryPreferenceStore, which must give the fallbacks. In both cases UserSettings,
 * CaptionOverlaySettings and WorkspaceLayoutSettings read from one shared store. The list
 * setting::all ties the fixture to the table, so a setting added to the table without a value in
 * the fixture fails the first test.
 */
#include "presentation/overlay/caption_overlay_settings.h"
#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "presentation/settings/workspace_layout_settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;

class TstSettingsTable : public QObject {
    Q_OBJECT

private slots:
    // A settings file as the app wrote it before the settings had one table, every key holding
    // a value other than its default: each value must come back as it was, and nothing may be
    // cut back or rewritten. A key renamed or a meaning changed in the table shows here.
    void aFileWithEveryKeyLoadsUnchanged() {
        // With LEXAVO_TEST_DATA unset the path becomes "/settings_every_key.json", and the test
        // normally stops at the open below.
        QFile fixture(qEnvironmentVariable("LEXAVO_TEST_DATA") +
                      QStringLiteral("/settings_every_key.json"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray contents = fixture.readAll();
        const QJsonObject written = QJsonDocument::fromJson(contents).object();

        // A set drops duplicates, so two settings sharing a key leave it smaller than setting::all
        // and fail the size check.
        QSet<QString> tableKeys;
        for (const Setting *setting : setting::all)
            tableKeys.insert(setting->key());
        QCOMPARE(tableKeys.size(), qsizetype(setting::all.size())); // no key twice
        const QStringList writtenKeys = written.keys();
        QSet<QString> fileKeys(writtenKeys.begin(), writtenKeys.end());
        // This key is in the file but is no setting in the table, so it has to go before the sets
        // can match. The comparison then works both ways: it fails on a key missing from the
        // fixture and on one the table no longer has.
        fileKeys.remove(QStringLiteral("store.sequence"));
        QCOMPARE(fileKeys, tableKeys);

        // The store is given a copy in a temporary directory, so nothing it writes can reach the
        // fixture.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
        // QFile buffers its writes, so the file must be closed before the store reads the same
        // path, or the store could see it empty or cut short.
        file.close();

        JsonPreferenceStore store(path);
        const UserSettings user(store);
        QCOMPARE(user.sortNewestFirst(), true);
        QCOMPARE(user.transcriptionLanguages(), QStringList({"en", "de"}));
        QCOMPARE(user.translationLanguage(), QStringLiteral("FR"));
        QCOMPARE(user.customContext(), QStringLiteral("Cardiology ward round"));
        QCOMPARE(user.translationPrompt(), QStringLiteral("Keep drug names in Latin"));
        QCOMPARE(user.audioSource(), AudioSource::Both);
        QCOMPARE(user.model(), SttModel::Zephra25);
        QCOMPARE(user.context(), ContextCategory::Medical);
        QCOMPARE(user.showNotepad(), true);
        QCOMPARE(user.showTranslationPanel(), false);
        QCOMPARE(user.keepHistory(), false);
        QCOMPARE(user.fontSize(), 19.0);
        QCOMPARE(user.highContrast(), true);
        QCOMPARE(user.notepadText(), QStringLiteral("Dose 5 mg\nnext patient"));
        QCOMPARE(user.preferredColorScheme(), std::optional(ColorScheme::Dark));

        const CaptionOverlaySettings overlay(store);
        QCOMPARE(overlay.isLocked(), true);
        QCOMPARE(overlay.showsTranslation(), true);
        QCOMPARE(overlay.lines(), 3);
        QCOMPARE(overlay.fontSize(), 32.0);
        QCOMPARE(overlay.geometry(), QRectF(10, 20, 300, 100));
        QVERIFY(!overlay.isOpen());

        const WorkspaceLayoutSettings layout(store);
        QCOMPARE(layout.sidebarVisible(), false);
        QCOMPARE(QPointF(layout.notesOffsetX(), layout.notesOffsetY()), QPointF(-60, 90));
        QCOMPARE(QSizeF(layout.notesSizeWidth(), layout.notesSizeHeight()), QSizeF(420, 380));
        QCOMPARE(QPointF(layout.dictionaryOffsetX(), layout.dictionaryOffsetY()),
                 QPointF(-400, 120));

        QCOMPARE(readBool(store, setting::onThisComputer), true);
        QCOMPARE(readText(store, setting::speechRecognition), QStringLiteral("speechService"));
        QCOMPARE(readText(store, setting::interfaceLanguage), QStringLiteral("pt_BR"));

        QCOMPARE(store.problem(), QString());
        // The typed getters could hide a changed value behind a conversion, so the raw JSON values
        // are compared too. Doing it after the reads also catches a getter that writes back a
        // corrected value.
        for (const Setting *setting : setting::all)
            QCOMPARE(store.value(setting->key()), written.value(setting->key()));
    }

    // Without a file, every setting reads as the table's default, and reading writes nothing.
    void anEmptyStoreReadsTheDefaults() {
        MemoryPreferenceStore store;
        const UserSettings user(store);
        QCOMPARE(user.sortNewestFirst(), bool(setting::sortNewestFirst.fallback));
        // The literals here and in the layout checks are spelled out, not taken from the table, so
        // changing one of those defaults means changing this test as well.
        QCOMPARE(user.transcriptionLanguages(), QStringList({"ru"}));
        QCOMPARE(user.translationLanguage(), QStringLiteral("ES"));
        QCOMPARE(user.customContext(), QString());
        // Enum settings keep their fallback as text. Comparing through rawValue means a
        // fallbackText that is no enumerator's spelling cannot pass.
        QCOMPARE(rawValue(user.audioSource()),
                 QString::fromLatin1(setting::audioSource.fallbackText));
        QCOMPARE(rawValue(user.model()), QString::fromLatin1(setting::model.fallbackText));
        QCOMPARE(rawValue(user.context()), QString::fromLatin1(setting::context.fallbackText));
        QCOMPARE(user.showNotepad(), bool(setting::showNotepad.fallback));
        QCOMPARE(user.showTranslationPanel(), bool(setting::showTranslationPanel.fallback));
        QCOMPARE(user.keepHistory(), bool(setting::keepHistory.fallback));
        QCOMPARE(user.fontSize(), setting::fontSize.fallback);
        QCOMPARE(user.preferredColorScheme(), std::nullopt);

        const CaptionOverlaySettings overlay(store);
        QCOMPARE(overlay.lines(), int(setting::overlayLines.fallback));
        QCOMPARE(overlay.fontSize(), setting::overlayFontSize.fallback);
        QVERIFY(!overlay.isLocked() && !overlay.showsTranslation());

        const WorkspaceLayoutSettings layout(store);
        QCOMPARE(layout.sidebarVisible(), bool(setting::sidebarVisible.fallback));
        QCOMPARE(QPointF(layout.notesOffsetX(), layout.notesOffsetY()), QPointF(-42, 78));
        QCOMPARE(QSizeF(layout.notesSizeWidth(), layout.notesSizeHeight()), QSizeF(360, 440));
        QCOMPARE(QPointF(layout.dictionaryOffsetX(), layout.dictionaryOffsetY()),
                 QPointF(-430, 78));
        QVERIFY(!readBool(store, setting::onThisComputer));
        // Checked last so that it covers the reads made by all three readers on this store.
        QCOMPARE(store.writeCount(), 0);
    }
};

QTEST_MAIN(TstSettingsTable)
#include "tst_settings_table.moc"
