/*
 * Tests the draft behind a sheet for editing custom context and a translation prompt. The draft
 * copies both texts from UserSettings when it is built and again on load, holds the edits itself,
 * and writes them back only in save; save and cancel both end with the closed signal. Other tests
 * cover the context limit, counted in characters as a reader sees them, and the notes, which
 * depend on two flags and need no settings. The last one changes the model in the settings and
 * expects the draft to pass that on.
 */
#include "domain/perceived_text.h"
#include "presentation/context/context_sheet_draft.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

class TestContextSheetDraft : public QObject {
    Q_OBJECT

private slots:
    void closingWithoutSaveChangesNothing() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        settings.setCustomContext("stents");
        settings.setTranslationPrompt("Be formal.");
        // Taken after the setup has written its own values, so any increase later comes from the
        // draft.
        const int writes = store.writeCount();

        // The constructor already loads the stored texts; load is needed only when the same draft
        // is shown again.
        ContextSheetDraft draft(&settings);
        QSignalSpy closed(&draft, &ContextSheetDraft::closed);
        QCOMPARE(draft.draftContext(), QStringLiteral("stents"));
        QCOMPARE(draft.draftPrompt(), QStringLiteral("Be formal."));
        draft.setDraftContext("Prilosec");
        draft.setDraftPrompt("");
        draft.cancel(); // the close button, Cancel and the backdrop all end here
        QCOMPARE(closed.count(), 1);
        // Comparing the texts alone would miss a write that put the same text back.
        QCOMPARE(store.writeCount(), writes);
        QCOMPARE(settings.customContext(), QStringLiteral("stents"));
        QCOMPARE(settings.translationPrompt(), QStringLiteral("Be formal."));

        draft.load(); // shown again: the stored texts, not the dropped drafts
        QCOMPARE(draft.draftContext(), QStringLiteral("stents"));
        QCOMPARE(draft.draftPrompt(), QStringLiteral("Be formal."));
    }

    void saveWritesBothUnchanged() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        settings.setTranslationPrompt("old");
        ContextSheetDraft draft(&settings);
        QSignalSpy closed(&draft, &ContextSheetDraft::closed);
        // The spaces at both ends and the line break must reach the store as typed: save does not
        // trim.
        draft.setDraftContext("  Xanax, cardiology \n");
        draft.setDraftPrompt("");
        draft.save();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(store.value(setting::customContext.key()).toString(),
                 QStringLiteral("  Xanax, cardiology \n"));
        // Compared as a JSON value and not as text, so a null or missing entry does not pass for a
        // stored string.
        QCOMPARE(store.value(setting::translationPrompt.key()), QJsonValue(QString()));
    }

    // Pasted text beyond 300 user-perceived characters keeps exactly the first 300 of them,
    // never half of one.
    void lengthLimit_data() {
        QTest::addColumn<QString>("unit");
        QTest::newRow("ascii") << "a";
        // Each four-byte UTF-8 sequence becomes a surrogate pair, so one unit is four QChars and
        // 300 units are 1200. A limit on the length of the QString would cut after 75 units.
        QTest::newRow("emoji with skin tone")
            << QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
        QTest::newRow("flag") << QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
        // A letter and its combining mark are two QChars but one perceived character; a cut
        // between them would leave the letter without its accent.
        QTest::newRow("combining accent") << QString::fromUtf8("e\xCC\x81");
    }

    void lengthLimit() {
        QFETCH(QString, unit);
        MemoryPreferenceStore store;
        UserSettings settings(store);
        ContextSheetDraft draft(&settings);
        QSignalSpy changed(&draft, &ContextSheetDraft::draftContextChanged);

        // The 50 units beyond the limit are dropped from the end, and the counter shows the length
        // after the cut, so the draft is never over the limit here.
        draft.setDraftContext(unit.repeated(350));
        QCOMPARE(draft.draftContext(), unit.repeated(300));
        QCOMPARE(draft.contextLength(), 300);
        QCOMPARE(draft.counterText(), QStringLiteral("300/300"));
        QVERIFY(!draft.isOverLimit());
        // Taking the text and cutting it is one change for listeners, not two.
        QCOMPARE(changed.count(), 1);

        // A second paste onto a full draft leaves the same text, but the editor that shows
        // the longer text must still hear about the cut.
        draft.setDraftContext(unit.repeated(300) + unit);
        QCOMPARE(draft.draftContext(), unit.repeated(300));
        QCOMPARE(changed.count(), 2);

        // Replacing the full draft with a shorter text brings the counter down again; nothing of
        // the earlier text stays.
        draft.setDraftContext(unit.repeated(42));
        QCOMPARE(draft.counterText(), QStringLiteral("42/300"));
        QCOMPARE(perceivedLength(draft.draftContext()), 42);
    }

    void notesFollowTheWayOfRecognising_data() {
        QTest::addColumn<bool>("here");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("saving");
        const QString service = QStringLiteral("Sent to the speech service with each session.");
        const QString local =
            QStringLiteral("Taught to the recogniser on this computer when a session starts.");
        const QString promptService =
            QStringLiteral("Prepended to translation instructions. Leave empty for default.");
        const QString promptLocal =
            QStringLiteral("Translation on this computer takes no prompt, so it is not used here.");
        const QString next =
            QStringLiteral("A session is running: what you save applies from the next session.");
        // The rows are the four combinations of the two flags. The notes on terms and prompt
        // change only with the first flag, the note on saving only with the second.
        QTest::newRow("a service, idle") << false << false << service << promptService << QString();
        QTest::newRow("a service, recording") << false << true << service << promptService << next;
        QTest::newRow("this computer, idle") << true << false << local << promptLocal << QString();
        QTest::newRow("this computer, recording") << true << true << local << promptLocal << next;
    }

    void notesFollowTheWayOfRecognising() {
        QFETCH(bool, here);
        QFETCH(bool, running);
        QFETCH(QString, terms);
        QFETCH(QString, prompt);
        QFETCH(QString, saving);
        // Built without settings, which the notes do not need.
        ContextSheetDraft draft;
        QSignalSpy modeChanges(&draft, &ContextSheetDraft::recognisesHereChanged);
        QSignalSpy runChanges(&draft, &ContextSheetDraft::sessionRunningChanged);
        draft.setRecognisesHere(here);
        draft.setSessionRunning(running);
        // A new draft starts with both flags false, so setting false again is no change and must
        // stay silent.
        QCOMPARE(modeChanges.count(), here ? 1 : 0); // bindings hear of each change
        QCOMPARE(runChanges.count(), running ? 1 : 0);
        QCOMPARE(draft.termsNote(), terms);
        QCOMPARE(draft.promptNote(), prompt);
        QCOMPARE(draft.savingNote(), saving);
    }

    void modelTagFollowsTheModel() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        ContextSheetDraft draft(&settings);
        QSignalSpy tag(&draft, &ContextSheetDraft::modelTagChanged);
        QCOMPARE(draft.modelTag(), QStringLiteral("ZEPHRA GEN-2"));
        // The change is made on the settings, not on the draft. The draft has to listen to them
        // and send its own signal, or a binding to the tag would keep the old name.
        settings.setModel(SttModel::Zephra25);
        QCOMPARE(tag.count(), 1);
        QCOMPARE(draft.modelTag(), QStringLiteral("ZEPHRA 2.5"));
    }
};

// No font, window or screen is involved, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestContextSheetDraft)
#include "tst_context_sheet_draft.moc"
