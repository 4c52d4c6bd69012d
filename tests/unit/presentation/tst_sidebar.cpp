/*
 * Exercises the sidebar's models without a window. A choice goes from a ChoiceList into
 * UserSettings and on into the preference store, and the tests read it back from each of these and
 * from the rows. Lists built on the same UserSettings share its state, so a choice made in one
 * shows in the other. The account header depends on a FakeAuthState handed over with setAuth, and
 * the theme on both the stored choice and the system's setting.
 */
#include "fakes.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "presentation/sidebar/choice_list.h"
#include "presentation/sidebar/sidebar_model.h"

#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

namespace {

// Returns the ids of all selected rows in row order. Comparing the result with a one-element list
// therefore checks two things: the right row is selected, and no second one is.
QStringList selectedIds(const QVariantList &rows) {
    QStringList ids;
    for (const QVariant &row : rows) {
        // A row without an "isSelected" entry gives an invalid QVariant, which reads as false, so
        // it counts as not selected.
        if (row.toMap().value("isSelected").toBool())
            ids.append(row.toMap().value("id").toString());
    }
    return ids;
}

} // namespace

class TestSidebar : public QObject {
    Q_OBJECT

private slots:
    // The values streamed into each row must follow the order and types of these columns.
    void accountHeader_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QVariant>("displayName"); // null: no display name at all
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::newRow("not signed in") << false << QVariant() << ""
                                       << "User"
                                       << "U";
        QTest::newRow("display name wins") << true << QVariant("maria lopez") << "x@y.z"
                                           << "maria lopez"
                                           << "M";
        QTest::newRow("no display name: e-mail local part")
            << true << QVariant() << "ana@example.com"
            << "ana"
            << "A";
        QTest::newRow("empty display name: e-mail local part")
            << true << QVariant("") << "ana@example.com"
            << "ana"
            << "A";
        QTest::newRow("address starting with @") << true << QVariant() << "@ana@example.com"
                                                 << "ana"
                                                 << "A";
        QTest::newRow("only @") << true << QVariant() << "@@"
                                << "User"
                                << "U";
        QTest::newRow("empty name and e-mail") << true << QVariant("") << ""
                                               << "User"
                                               << "U";
        // The two bytes C3 A9 are é in UTF-8 and C3 89 is É, so the initial must be a decoded,
        // upper-cased character and not the first byte.
        QTest::newRow("initial is a whole character")
            << true << QVariant(QString::fromUtf8("\xC3\xA9ric")) << ""
            << "\xC3\xA9ric" << QString::fromUtf8("\xC3\x89");
        // The emoji is a thumbs-up followed by a skin tone modifier: two code points, four UTF-16
        // units. Taking the first QChar, or even the first code point, would break it.
        QTest::newRow("initial keeps an emoji whole")
            << true << QVariant(QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD Jo")) << ""
            << QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD Jo")
            << QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
    }

    void accountHeader() {
        QFETCH(bool, signedIn);
        QFETCH(QVariant, displayName);
        QFETCH(QString, email);
        QFETCH(QString, name);
        QFETCH(QString, initial);

        FakeAuthState auth;
        if (signedIn) {
            // The display name is assigned only when the row's QVariant is not null, so
            // QVariant("") produces a name that is present but empty, a case separate from no name
            // at all.
            AuthUser user{"uid-1", email, std::nullopt, std::nullopt, "token"};
            if (!displayName.isNull())
                user.displayName = displayName.toString();
            auth.user = user;
        }
        SidebarModel sidebar;
        sidebar.setAuth(&auth);
        QCOMPARE(sidebar.accountName(), name);
        QCOMPARE(sidebar.accountInitial(), initial);
    }

    void signOutFollowsTheHolder() {
        FakeAuthState auth;
        auth.user = AuthUser{"uid-1", "ana@example.com", std::nullopt, std::nullopt, "t"};
        SidebarModel sidebar;
        sidebar.setAuth(&auth);
        // The spy is attached after setAuth, so a signal sent while attaching is not counted and
        // the single one expected below belongs to logOut.
        QSignalSpy account(&sidebar, &SidebarModel::accountChanged);
        sidebar.logOut();
        QCOMPARE(auth.signOuts, 1);
        QCOMPARE(account.count(), 1); // refreshed through the holder's state signal
        QCOMPARE(sidebar.accountName(), QStringLiteral("User"));

        SidebarModel alone; // without a holder, Log out does nothing
        alone.logOut();
        QCOMPARE(alone.accountName(), QStringLiteral("User"));
    }

    void textSizeRow_data() {
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<QString>("selected");
        // A size that is no step selects the nearest one, and a tie goes to the smaller: 15 lies
        // halfway and gives "small". Sizes beyond the steps stay on the last row, as with 44,
        // twice the 22 that "extraLarge" sets.
        QTest::newRow("17.5 between steps") << 17.5 << "medium";
        QTest::newRow("15 halfway: smaller step") << 15.0 << "small";
        QTest::newRow("60 above all") << 60.0 << "largest";
        QTest::newRow("twice extra large") << 44.0 << "largest";
        QTest::newRow("19 exact") << 19.0 << "large";
    }

    void textSizeRow() {
        QFETCH(double, fontSize);
        QFETCH(QString, selected);
        MemoryPreferenceStore store;
        UserSettings settings(store);
        settings.setFontSize(fontSize);
        // The list is built directly on the settings, with no SidebarModel, so the selected row
        // follows from the stored size alone.
        ChoiceList list(ChoiceList::Kind::TextSize, &settings);
        QCOMPARE(selectedIds(list.rows()), QStringList{selected});
        QCOMPARE(list.title(), QStringLiteral("TEXT SIZE"));
    }

    void choosingSetsAndStores() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        SidebarModel sidebar;
        sidebar.setSettings(&settings);
        // Attached after setSettings, so that only changes caused by choose are counted.
        QSignalSpy modelRows(sidebar.modelChoices(), &ChoiceList::rowsChanged);

        sidebar.modelChoices()->choose("zephraGen2"); // already selected: nothing changes
        QCOMPARE(settings.model(), SttModel::ZephraGen2);
        QCOMPARE(modelRows.count(), 0);
        // The choice must reach the rows, the settings and the store at once: the store is read
        // straight afterwards, with no separate save, and holds the id as text.
        sidebar.modelChoices()->choose("zephra25");
        QCOMPARE(selectedIds(sidebar.modelChoices()->rows()), QStringList{"zephra25"});
        QCOMPARE(store.value(setting::model.key()).toString(), "zephra25");
        const QVariantMap last = sidebar.modelChoices()->rows().last().toMap();
        QCOMPARE(last.value("title"), QVariant("Zephra 2.5"));
        QCOMPARE(sidebar.modelChoices()->selectedTitle(), QStringLiteral("Zephra 2.5"));

        sidebar.contextChoices()->choose("legal");
        QCOMPARE(settings.context(), ContextCategory::Legal);
        sidebar.textSizeChoices()->choose("extraLarge");
        QCOMPARE(settings.fontSize(), 22.0);
        sidebar.textSizeChoices()->choose("gigantic"); // unknown ids change nothing
        sidebar.contextChoices()->choose("Legal");
        QCOMPARE(settings.fontSize(), 22.0);
        QCOMPARE(settings.context(), ContextCategory::Legal);

        sidebar.audioSourceChoices()->choose("both");
        QCOMPARE(settings.audioSource(), AudioSource::Both);
        QCOMPARE(selectedIds(sidebar.audioSourceChoices()->rows()), QStringList{"both"});

        // The toolbar's audio buttons show the sidebar's rows and choose through the settings.
        ChoiceList toolbarSources(ChoiceList::Kind::AudioSource, &settings);
        // One choice must give one signal, even though this list both makes the change and hears
        // of it from the settings.
        QSignalSpy sourceRows(&toolbarSources, &ChoiceList::rowsChanged);
        toolbarSources.choose("system");
        QCOMPARE(settings.audioSource(), AudioSource::System);
        QCOMPARE(sourceRows.count(), 1);
        // The rows carry their selected flags, so equality shows that the sidebar's list followed
        // a choice made in the toolbar's.
        QCOMPARE(toolbarSources.rows(), sidebar.audioSourceChoices()->rows());
        QCOMPARE(toolbarSources.rows().first().toMap().value("title"), QVariant("Mic"));
    }

    void themeSwitch() {
        MemoryPreferenceStore store;
        UserSettings settings(store);
        SidebarModel sidebar;
        sidebar.setSettings(&settings);
        // Nothing is stored yet, so the system decides and the theme is dark. The title and icon
        // name the theme a toggle would switch to, hence "Light Theme" here.
        sidebar.setSystemIsDark(true);
        QCOMPARE(sidebar.themeTitle(), QStringLiteral("Light Theme"));
        QCOMPARE(sidebar.themeIcon(), QStringLiteral("sun.max"));
        sidebar.toggleTheme();
        QCOMPARE(settings.preferredColorScheme(), ColorScheme::Light);
        // The scheme is stored as a number, with Light as 1, so renumbering would change the
        // meaning of saved settings.
        QCOMPARE(store.value(setting::preferredColorScheme.key()).toInt(), 1);
        QCOMPARE(sidebar.themeTitle(), QStringLiteral("Dark Theme"));
        QCOMPARE(sidebar.themeIcon(), QStringLiteral("moon"));
        sidebar.setSystemIsDark(false); // a stored choice outranks the system
        sidebar.toggleTheme();
        QCOMPARE(settings.preferredColorScheme(), ColorScheme::Dark);
        // The system is light by now, so dark can only come from the stored choice.
        QVERIFY(sidebar.isDark());
    }
};

// Runs on a plain QCoreApplication, so nothing tested here may need a window.
QTEST_GUILESS_MAIN(TestSidebar)
#include "tst_sidebar.moc"
