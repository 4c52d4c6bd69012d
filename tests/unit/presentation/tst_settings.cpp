/*
 * Checks that settings survive restarts, damaged files, interrupted writes and failed saves.
 * UserSettings maps typed properties to keys of a preference store, and JsonPreferenceStore keeps
 * them in a JSON file with a journal beside it. A change goes to the journal at once and reaches
 * the file later; on opening, the file is read first and newer journal lines are applied over it.
 * Unreadable content is set aside and reported, not lost. Many tests write raw bytes, open a store
 * on them, then read the path again or open a second store to see what really reached the disk.
 */
#include "presentation/settings/json_preference_store.h"
#include "presentation/settings/settings_salvage.h"
#include "presentation/settings/user_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lexavo;

// Tests that touch the disk each work in a temporary folder of their own, removed when its
// QTemporaryDir goes out of scope, so no test depends on files left by another.
class TestSettings : public QObject {
    Q_OBJECT

    static QByteArray line(const QJsonObject &object) {
        // Compact JSON escapes line breaks inside texts, so one object takes exactly one line. The
        // final line break marks the entry as complete, which the journal tests use by cutting it
        // off.
        return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
    }

    // The file closes when f goes out of scope, so the bytes are written out before the caller
    // opens a store on the path.
    static void writeFile(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void firstLaunchDefaults() {
        MemoryPreferenceStore store;
        UserSettings s(store);
        QCOMPARE(s.sortNewestFirst(), false);
        QCOMPARE(s.transcriptionLanguages(), QStringList{"ru"});
        QCOMPARE(s.translationLanguage(), QStringLiteral("ES"));
        QCOMPARE(s.audioSource(), AudioSource::Mic);
        QCOMPARE(s.model(), SttModel::ZephraGen2);
        QCOMPARE(s.context(), ContextCategory::General);
        QCOMPARE(s.showNotepad(), false);
        QCOMPARE(s.showTranslationPanel(), true);
        QCOMPARE(s.fontSize(), 16.0);
        QVERIFY(s.customContext().isEmpty() && s.translationPrompt().isEmpty() &&
                s.notepadText().isEmpty());
        QVERIFY(!s.preferredColorScheme());
        // Reading defaults must not store them: nothing is written until a setting is assigned.
        QCOMPARE(store.writeCount(), 0);
    }

    // Each row: a stored JSON object and what the loaded settings must read.
    void loadingFallbacks_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("unknown model is gen2, not gen1")
            << QByteArray(R"({"settings.model":"zephraGen9"})") << "model"
            << QVariant("zephraGen2");
        QTest::newRow("gen1") << QByteArray(R"({"settings.model":"zephraGen1"})") << "model"
                              << QVariant("zephraGen1");
        // An empty list is a valid choice and differs from a missing key, which would give {"ru"}.
        QTest::newRow("empty language list kept")
            << QByteArray(R"({"settings.transcriptionLanguages":[]})") << "transcriptionLanguages"
            << QVariant(QStringList());
        // One element of the wrong type discards the whole list: the result is the default {"ru"},
        // not the readable part {"en"}.
        QTest::newRow("number inside language list")
            << QByteArray(R"({"settings.transcriptionLanguages":["en",3]})")
            << "transcriptionLanguages" << QVariant(QStringList{"ru"});
        // Loading neither trims nor changes case, so the space in " EN" must come back too.
        QTest::newRow("language list kept as stored")
            << QByteArray(R"({"settings.transcriptionLanguages":[" EN","de"]})")
            << "transcriptionLanguages" << QVariant(QStringList{" EN", "de"});
        QTest::newRow("bool stored as text") << QByteArray(R"({"settings.sortNewestFirst":"true"})")
                                             << "sortNewestFirst" << QVariant(false);
        // Text is not converted to a number, so "20" falls back to the default 16 instead of
        // reading as 20.
        QTest::newRow("font size as text")
            << QByteArray(R"({"settings.fontSize":"20"})") << "fontSize" << QVariant(16.0);
        QTest::newRow("font size")
            << QByteArray(R"({"settings.fontSize":19.5})") << "fontSize" << QVariant(19.5);
        // 3 is outside the accepted values and reads as 0, the same number that is stored when no
        // scheme is set.
        QTest::newRow("colour scheme 3") << QByteArray(R"({"settings.preferredColorScheme":3})")
                                         << "preferredColorScheme" << QVariant(0);
        QTest::newRow("colour scheme 2") << QByteArray(R"({"settings.preferredColorScheme":2})")
                                         << "preferredColorScheme" << QVariant(2);
        QTest::newRow("audio both") << QByteArray(R"({"settings.audioSource":"both"})")
                                    << "audioSource" << QVariant("both");
        // Matching is case-sensitive and unknown words give the default, so "SYSTEM" reads as
        // "mic".
        QTest::newRow("audio unknown") << QByteArray(R"({"settings.audioSource":"SYSTEM"})")
                                       << "audioSource" << QVariant("mic");
        QTest::newRow("context legal")
            << QByteArray(R"({"settings.context":"legal"})") << "context" << QVariant("legal");
        QTest::newRow("translation language case kept")
            << QByteArray(R"({"settings.translationLanguage":"de"})") << "translationLanguage"
            << QVariant("de");
    }
    void loadingFallbacks() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        writeFile(path, stored);
        JsonPreferenceStore store(path);
        QVERIFY(store.problem().isEmpty());
        UserSettings s(store);
        // Reading by name through Qt's property system lets one driver cover every setting. The
        // expected variant therefore has to match what the property yields, such as text for the
        // model and a string list for the languages.
        QCOMPARE(s.property(property.toUtf8()), expected);
    }

    void everyAssignmentIsWrittenWithItsType() {
        QTemporaryDir dir;
        // The folder "sub" does not exist yet, so the store has to create it before it can write.
        const QString path = dir.filePath("sub/settings.json");
        {
            JsonPreferenceStore store(path);
            UserSettings s(store);
            QSignalSpy changed(&s, &UserSettings::fontSizeChanged);
            s.setFontSize(16); // equal value: written, not announced
            QCOMPARE(changed.count(), 0);
            // Brings the change into the file now, so the next check does not depend on the
            // background write.
            store.flush();
            QVERIFY(QFile::exists(path));
            // None of the changes from here on is flushed by hand. Leaving the scope destroys the
            // store, and after that the file itself must hold them all, since it is parsed
            // directly below.
            s.setFontSize(22);
            QCOMPARE(changed.count(), 1);
            s.setSortNewestFirst(true);
            s.setTranscriptionLanguages({"en", "ru"});
            s.setModel(SttModel::Zephra25);
            s.setPreferredColorScheme(std::nullopt);
            s.setNotepadText(QStringLiteral("line 1\nline \"2\""));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        QCOMPARE(o.value("settings.fontSize"), QJsonValue(22.0));
        QCOMPARE(o.value("settings.sortNewestFirst"), QJsonValue(true));
        QCOMPARE(o.value("settings.transcriptionLanguages"), QJsonValue(QJsonArray{"en", "ru"}));
        QCOMPARE(o.value("settings.model"), QJsonValue("zephra25"));
        // "No scheme" is stored as the number 0 and not by leaving the key out.
        QCOMPARE(o.value("settings.preferredColorScheme"), QJsonValue(0));

        JsonPreferenceStore reopened(path);
        UserSettings s(reopened);
        QCOMPARE(s.notepadText(), QStringLiteral("line 1\nline \"2\""));
        QCOMPARE(s.model(), SttModel::Zephra25);
    }

    void damagedFileIsKeptAsideAndReadableKeysSurvive_data() {
        QTest::addColumn<bool>("truncate");
        QTest::addColumn<int>("recovered");
        // Two members, the notes and the transcription languages, stand before the cut. The driver
        // uses this number only as zero or not zero.
        QTest::newRow("truncated mid-member") << true << 2;
        QTest::newRow("not JSON at all") << false << 0;
    }
    void damagedFileIsKeptAsideAndReadableKeysSurvive() {
        QFETCH(bool, truncate);
        QFETCH(int, recovered);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        {
            JsonPreferenceStore store(path);
            UserSettings s(store);
            s.setTranslationLanguage("DE");
            s.setTranscriptionLanguages({"en"});
            s.setNotepadText(QStringLiteral("my notes"));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        // Keys are written in sorted order; cut inside the last one ("translationLanguage").
        bytes = truncate ? bytes.left(bytes.indexOf("\"settings.translationLanguage\"") + 20)
                         : QByteArray("\x00\x01garbage{", 10);
        // The garbage case states its length of 10 because its first byte is zero, where a plain C
        // string would end.
        writeFile(path, bytes);

        JsonPreferenceStore store(path);
        QVERIFY(!store.problem().isEmpty());
        QVERIFY(QFile::exists(store.setAsidePath()));
        QFile aside(store.setAsidePath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The copy must match byte for byte, so that whatever could not be recovered can still be
        // looked up by hand.
        QCOMPARE(aside.readAll(), bytes);
        UserSettings s(store);
        // The cut falls 20 bytes into the quoted key, so neither its name nor its value is whole.
        // "DE" is lost in both cases and the default shows.
        QCOMPARE(s.translationLanguage(), QStringLiteral("ES"));
        QCOMPARE(s.notepadText(), recovered ? QStringLiteral("my notes") : QString());
        QCOMPARE(s.transcriptionLanguages(), recovered ? QStringList{"en"} : QStringList{"ru"});

        // Writing again produces a healthy file holding the recovered keys.
        s.setFontSize(19);
        // The first store stays open while the next one reads the path, so the change is pushed
        // into the file here.
        store.flush();
        JsonPreferenceStore healthy(path);
        QVERIFY(healthy.problem().isEmpty());
        QCOMPARE(UserSettings(healthy).notepadText(), s.notepadText());
    }

    // A second process (preview, demo) reads the user's file but never writes or moves it.
    void readOnlyStoreLeavesTheFileAlone_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("healthy") << QByteArray("{\n\"settings.notepadText\": \"mine\"\n}\n");
        QTest::newRow("damaged") << QByteArray(
            "{\n\"settings.notepadText\": \"mine\",\n\"settings.fo");
    }
    void readOnlyStoreLeavesTheFileAlone() {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        writeFile(path, contents);
        // Read-only access still salvages: the damaged input is cut inside its second key, yet the
        // notes before it are read.
        JsonPreferenceStore store(path, JsonPreferenceStore::Access::ReadOnly);
        UserSettings s(store);
        QCOMPARE(s.notepadText(), QStringLiteral("mine"));
        s.setNotepadText(QStringLiteral("demo notes"));
        // The setter still changes the value in memory, so the process sees its own edit although
        // nothing goes to disk.
        QCOMPARE(s.notepadText(), QStringLiteral("demo notes"));
        QVERIFY(store.setAsidePath().isEmpty());
        // No journal and no copy set aside may appear, not even for the damaged input.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"settings.json"});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), contents);
    }

    // Changes that cannot be written are reported once, until writing works again.
    void saveFailuresAreReported() {
        QTemporaryDir dir;
        // With a plain file at "config" no folder can be created there, so each save must fail
        // whatever rights the user running the test has.
        writeFile(dir.filePath("config"), "a file where the folder should be");
        JsonPreferenceStore store(dir.filePath("config/settings.json"));
        QStringList reported;
        store.setProblemHandler([&](const QString &problem) { reported << problem; });
        UserSettings s(store);
        s.setFontSize(19);
        s.setFontSize(22);
        // Two changes fail but only the first is reported; otherwise someone typing notes would
        // get a message for each keystroke.
        QCOMPARE(reported.size(), 1);
        QVERIFY(reported.first().startsWith("Your settings could not be saved"));
        QCOMPARE(store.problem(), reported.first());
    }

    // Only what can be read is kept: the members before the damage, each member whole.
    void salvageKeepsTheMembersBeforeTheDamage_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QJsonObject>("recovered");
        const QJsonObject both{{"settings.model", "zephra25"},
                               {"settings.transcriptionLanguages", QJsonArray{"en", "de"}}};
        // "en" is complete, but the list around it is not, so the whole member is dropped rather
        // than returned as a shorter list.
        QTest::newRow("cut inside a list spread over lines")
            << QByteArray("{\n  \"settings.model\": \"zephra25\",\n"
                          "  \"settings.transcriptionLanguages\": [\n    \"en\",\n    \"d")
            << QJsonObject{{"settings.model", "zephra25"}};
        // Reading stops at 1x9. The context after it is well formed but is not picked up again, so
        // only the model is recovered.
        QTest::newRow("damage in the middle")
            << QByteArray("{\n\"settings.model\": \"zephra25\",\n\"settings.fontSize\": 1x9,\n"
                          "\"settings.context\": \"legal\"\n}\n")
            << QJsonObject{{"settings.model", "zephra25"}};
        // Braces, brackets and an escaped quote inside a text must not be taken for structure, or
        // the member would seem to end too early.
        QTest::newRow("a brace inside a text")
            << QByteArray("{\n\"settings.customContext\": \"a } and a \\\" [\",\n\"settings.fo")
            << QJsonObject{{"settings.customContext", "a } and a \" ["}};
        QTest::newRow("garbage after the object")
            << QByteArray(
                   "{\n\"settings.model\": \"zephra25\",\n\"settings.transcriptionLanguages\":"
                   " [\"en\",\n \"de\"]\n}\n\u0000garbage")
            << both;
        // The first member is complete, yet nothing comes back. In the cases that do recover
        // something, each recovered member is followed by a line break, which is missing here.
        QTest::newRow("one line, cut short")
            << QByteArray("{\"settings.model\": \"zephra25\", \"a") << QJsonObject{};
        QTest::newRow("no object") << QByteArray("[\n1,\n2") << QJsonObject{};
    }
    void salvageKeepsTheMembersBeforeTheDamage() {
        QFETCH(QByteArray, contents);
        QFETCH(QJsonObject, recovered);
        QCOMPARE(salvageSettings(contents), recovered);
    }

    // Changes not yet in the file are read back from the journal beside it, in order; a line
    // cut short is a change that never completed, anything else unreadable is damage.
    void journalIsReadBackAfterTheFile_data() {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("damaged");
        // Builds a journal line that edits the notes instead of storing them whole: at position
        // "at", "cut" characters are removed and "put" is inserted. "was" is the text length
        // before the edit and lets the reader refuse a change made to a different text.
        const auto splice = [](int n, int was, int at, int cut, const char *put) {
            return line({{"n", n},
                         {"k", "settings.notepadText"},
                         {"was", was},
                         {"at", at},
                         {"cut", cut},
                         {"put", put}});
        };
        // Starting from "abc": change 6 expects length 3 and adds "d" at the end, giving "abcd";
        // change 7 expects length 4 and replaces the first character, giving "Abcd".
        const QByteArray typed = splice(6, 3, 3, 0, "d") + splice(7, 4, 0, 1, "A");
        QTest::newRow("typed after the last write") << typed << "Abcd" << false;
        // Change 5 is not above the sequence number 5 stored in the file, so it is skipped. If it
        // were applied, the notes would become "old" and the two edits would turn that into
        // "Aldd".
        QTest::newRow("already in the file")
            << line({{"n", 5}, {"k", "settings.notepadText"}, {"v", "old"}}) + typed << "Abcd"
            << false;
        // The cut also removes the line break, so change 8 counts as never completed: "e" is not
        // added and no damage is reported.
        QTest::newRow("last line cut short")
            << typed + splice(8, 4, 4, 0, "e").left(30) << "Abcd" << false;
        QTest::newRow("unreadable line")
            << typed + "not json\n" + line({{"n", 9}, {"k", "settings.model"}, {"v", "zephra25"}})
            << "Abcd" << true;
        // The change expects 9 characters but the notes have 3, so it is refused and "abc" stays
        // as it was.
        QTest::newRow("change that does not fit the text")
            << splice(6, 9, 3, 0, "d") << "abc" << true;
        // The bad line is reported but does not end the reading: change 7 still fits the text left
        // by change 6 and is applied.
        QTest::newRow("unreadable line between changes")
            << splice(6, 3, 3, 0, "d") + "not json\n" + splice(7, 4, 0, 1, "A") << "Abcd" << true;
        // Written by an older version after a kill: the unfinished line and the next one joined.
        QTest::newRow("line joined to one cut short")
            << splice(6, 3, 3, 0, "d") + splice(7, 4, 4, 0, "e").left(25) + splice(7, 4, 0, 1, "A")
            << "Abcd" << false;
        // After a change that did not fit, a later one may fit by chance but would garble the
        // text; only a line that stores the text whole brings it back.
        QTest::newRow("changes after one that did not fit")
            << splice(6, 9, 0, 0, "x") + splice(7, 3, 0, 1, "Z") +
                   line({{"n", 8}, {"k", "settings.notepadText"}, {"v", "new"}}) +
                   splice(9, 3, 3, 0, "!")
            << "new!" << true;
    }
    void journalIsReadBackAfterTheFile() {
        QFETCH(QByteArray, journal);
        QFETCH(QString, notes);
        QFETCH(bool, damaged);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        // The sequence number says that changes up to 5 are already in this file, so reading
        // starts with change 6.
        writeFile(path, line({{"settings.notepadText", "abc"}, {"store.sequence", 5}}));
        writeFile(path + ".journal", journal);
        {
            JsonPreferenceStore store(path);
            QCOMPARE(store.problem().isEmpty(), !damaged);
            // In the case that begins with a misfit, change 7 expects length 3 and would turn
            // "abc" into "Zbc", so it is passed over. Change 8 stores "new" whole, and change 9
            // then fits and gives "new!".
            QCOMPARE(UserSettings(store).notepadText(), notes);
            // The sequence number is bookkeeping of the store and must not show up as a setting.
            QCOMPARE(store.value("store.sequence"), QJsonValue(QJsonValue::Undefined));
            if (damaged) // kept for whoever wants to look, never replayed again
                QVERIFY(store.problem().contains(path + ".journal.damaged-"));
        }
        // What was read back is now in the file itself and the journal is gone.
        QVERIFY(!QFile::exists(path + ".journal"));
        // Opened read-only so that this check cannot itself alter the file. With the journal gone,
        // the notes can come only from the file.
        JsonPreferenceStore reopened(path, JsonPreferenceStore::Access::ReadOnly);
        QVERIFY(reopened.problem().isEmpty());
        QCOMPARE(UserSettings(reopened).notepadText(), notes);
    }

    // A change reaches the journal at once; the file follows once the burst has settled.
    void changesReachTheFileInTheBackground() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        JsonPreferenceStore store(path);
        UserSettings s(store);
        for (const char *typed : {"a", "ab", "abc"})
            s.setNotepadText(QString::fromLatin1(typed));
        QFile journal(store.journalPath());
        QVERIFY(journal.open(QIODevice::ReadOnly));
        // Each setter call adds one line, even though the three texts follow each other directly.
        QCOMPARE(journal.readAll().count('\n'), 3);
        // The QTRY macros keep processing events while they wait, which gives a delayed write the
        // chance to run.
        QTRY_VERIFY(QFile::exists(path));
        // The size is also 0 for a missing file, so an emptied journal and a removed one both
        // pass.
        QTRY_COMPARE(QFileInfo(store.journalPath()).size(), 0);
        JsonPreferenceStore reader(path, JsonPreferenceStore::Access::ReadOnly);
        QCOMPARE(UserSettings(reader).notepadText(), QStringLiteral("abc"));
    }

    // A kill while a line was written leaves it unfinished; the next run's lines must start on
    // a line of their own, or they are read back as part of the broken one.
    void changesAfterAKilledWriteStartALineOfTheirOwn() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        writeFile(path, line({{"settings.notepadText", "abc"}, {"store.sequence", 5}}));
        const QByteArray kept = line({{"n", 6}, {"k", "settings.notepadText"}, {"v", "abcd"}});
        // Twelve bytes keep only the start of change 7, without its line break, just as a process
        // killed during the write would leave it. Change 6 before it is complete.
        writeFile(path + ".journal", kept + line({{"n", 7}, {"k", "settings.model"}}).left(12));
        JsonPreferenceStore store(path);
        QCOMPARE(store.problem(), QString());
        // The temporary UserSettings is gone after this statement, but the change stays with the
        // store. Together with the direct setValue below it adds two lines to the journal.
        UserSettings(store).setNotepadText("abcde");
        store.setValue("overlay.lines", 3);

        QFile file(store.journalPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4); // three lines and nothing after the last line break
        // The complete change from the previous run must still be there, untouched by the removal
        // of the fragment after it.
        QCOMPARE(lines[0] + '\n', kept);
        // These are the two lines added in this run. Had the fragment stayed in place, the first
        // of them would be glued to it and fail to parse.
        for (const QByteArray &written : lines.sliced(1, 2)) {
            QJsonParseError error{};
            QJsonDocument::fromJson(written, &error);
            QVERIFY2(error.error == QJsonParseError::NoError, written.constData());
        }
    }

    // The settings hold the notes: the file, its journal and every copy kept aside are private,
    // also when an older version left them readable by others.
    void everySettingsFileIsPrivate() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        const auto readableByOthers = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::ReadOther | QFile::ReadUser;
        // The text breaks off after an opening quote, so it counts as damaged, but the two members
        // before that are whole. The font size is far too large on purpose: correcting it makes a
        // further copy of the original.
        writeFile(path,
                  "{\n\"settings.notepadText\": \"private\",\n\"settings.fontSize\": 9e18,\n\"");
        writeFile(path + ".journal", "not json\n");
        // Both files start out readable by others, so the test covers tightening existing files as
        // well as creating private ones.
        QVERIFY(QFile::setPermissions(path, readableByOthers));
        QVERIFY(QFile::setPermissions(path + ".journal", readableByOthers));
        JsonPreferenceStore store(path);
        QVERIFY(!store.setAsidePath().isEmpty());
        UserSettings settings(store); // cuts the size back, keeping the settings as they were
        settings.setNotepadText("still private");
        store.flush();

        QStringList files = QDir(dir.path()).entryList(QDir::Files);
        // the file, its journal, and the damaged file, damaged journal and original kept aside
        QVERIFY2(files.size() == 5, qPrintable(files.join(' ')));
        for (const QString &name : files) {
            // Removes the owner's and the current user's read and write bits. Whatever remains is
            // access for the group or others, or a right to execute, and has to be none.
            const auto others =
                QFileInfo(dir.filePath(name)).permissions() &
                ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
            QVERIFY2(others == QFileDevice::Permissions(), qPrintable(name));
        }
    }

    void unreadableFileIsMovedAsideNotOverwritten() {
        // A directory where the file should be cannot be read as a file, even by root.
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        QVERIFY(QDir().mkpath(path));
        // A file inside the folder shows later that the folder was moved as a whole and not
        // emptied or replaced.
        writeFile(path + "/keep.txt", "precious");
        JsonPreferenceStore store(path);
        QVERIFY(!store.problem().isEmpty());
        QVERIFY(QFile::exists(store.setAsidePath() + "/keep.txt"));
        UserSettings s(store);
        QCOMPARE(s.model(), SttModel::ZephraGen2);
        s.setModel(SttModel::ZephraGen1);
        // The first store is neither flushed nor closed at this point, so the change must be found
        // in what was written at the moment of the assignment.
        JsonPreferenceStore reopened(path);
        QCOMPARE(UserSettings(reopened).model(), SttModel::ZephraGen1);
    }
};

// Runs with a core application only, which gives the waiting checks an event loop without needing
// a display.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
