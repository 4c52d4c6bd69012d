#include "presentation/open_surfaces.h"
#include "presentation/overlay/caption_overlay_settings.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "presentation/settings/workspace_layout_settings.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

namespace {

template<typename E> QString nameOf(E value) {
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

template<typename E> E valueOf(const QString &name) {
    bool ok = false;
    const int value = QMetaEnum::fromType<E>().keyToValue(name.toLatin1().constData(), &ok);
    if (!ok)
        qFatal("no such name: %s", qPrintable(name));
    return E(value);
}

// One workspace's open surfaces over an in-memory store, as a view model builds them.
struct Workspace {
    explicit Workspace(PreferenceStore &store, bool keepsHistory = true)
        : settings(store)
        , layout(store)
        , overlay(store)
        , surfaces(settings, layout, overlay, keepsHistory) {
        overlay.setPlatformName(QStringLiteral("xcb"));
    }

    // Runs steps such as "sheet:Context, popover:ToolbarModel, escape" as the views would.
    void run(const QString &steps) {
        for (const QString &step : steps.split(u',', Qt::SkipEmptyParts)) {
            const QString verb = step.trimmed().section(u':', 0, 0);
            const QString what = step.trimmed().section(u':', 1);
            if (verb == QLatin1String("sheet"))
                surfaces.openSheet(valueOf<OpenSurfaces::Sheet>(what));
            else if (verb == QLatin1String("closeSheet"))
                surfaces.closeSheet(valueOf<OpenSurfaces::Sheet>(what));
            else if (verb == QLatin1String("toggleSheet"))
                surfaces.toggleSheet(valueOf<OpenSurfaces::Sheet>(what));
            else if (verb == QLatin1String("popover"))
                surfaces.togglePopover(valueOf<OpenSurfaces::Popover>(what));
            else if (verb == QLatin1String("dismiss"))
                surfaces.closePopover(valueOf<OpenSurfaces::Popover>(what));
            else if (verb == QLatin1String("pane"))
                surfaces.togglePane(valueOf<OpenSurfaces::Pane>(what));
            else if (verb == QLatin1String("closePane"))
                surfaces.closePane(valueOf<OpenSurfaces::Pane>(what));
            else if (verb == QLatin1String("search"))
                surfaces.searchHistory();
            else if (verb == QLatin1String("escape"))
                surfaces.closeTop();
            else
                qFatal("no such step: %s", qPrintable(verb));
        }
    }

    // "sheets=Context,Shortcuts popover=NoPopover panes=Sidebar,Notes searches=0"
    QString state() const {
        QStringList sheets;
        for (OpenSurfaces::Sheet sheet : surfaces.sheets())
            sheets << nameOf(sheet);
        QStringList panes;
        for (auto pane : {OpenSurfaces::Pane::Sidebar, OpenSurfaces::Pane::Notes,
                          OpenSurfaces::Pane::Dictionary, OpenSurfaces::Pane::History,
                          OpenSurfaces::Pane::Overlay})
            if (surfaces.isPaneOpen(pane))
                panes << nameOf(pane);
        return QStringLiteral("sheets=%1 popover=%2 panes=%3 searches=%4")
            .arg(sheets.join(u','), nameOf(surfaces.popover()), panes.join(u','))
            .arg(surfaces.historySearchRequests());
    }

    UserSettings settings;
    WorkspaceLayoutSettings layout;
    CaptionOverlaySettings overlay;
    OpenSurfaces surfaces;
};

} // namespace

class TestOpenSurfaces : public QObject {
    Q_OBJECT

private slots:
    void rules_data() {
        QTest::addColumn<bool>("keepsHistory");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("state");
        const auto row = [](const char *name, const char *steps, const char *state,
                            bool keepsHistory = true) {
            QTest::newRow(name) << keepsHistory << QString::fromLatin1(steps)
                                << QString::fromLatin1(state);
        };
        row("a new workspace: the stored sidebar only", "",
            "sheets= popover=NoPopover panes=Sidebar searches=0");
        row("a sheet closes the open popover", "popover:Support, sheet:Context",
            "sheets=Context popover=NoPopover panes=Sidebar searches=0");
        row("no popover opens over a sheet", "sheet:TranslationPicker, popover:ToolbarModel",
            "sheets=TranslationPicker popover=NoPopover panes=Sidebar searches=0");
        row("one popover at a time", "popover:SidebarModel, popover:ToolbarContext",
            "sheets= popover=ToolbarContext panes=Sidebar searches=0");
        row("a popover's own control closes it", "popover:SidebarTextSize, popover:SidebarTextSize",
            "sheets= popover=NoPopover panes=Sidebar searches=0");
        row("a late dismissal of another popover changes nothing",
            "popover:SidebarModel, popover:ToolbarModel, dismiss:SidebarModel",
            "sheets= popover=ToolbarModel panes=Sidebar searches=0");
        row("no sheet opens over another, nor twice",
            "sheet:TranscriptionPicker, sheet:Context, sheet:TranscriptionPicker",
            "sheets=TranscriptionPicker popover=NoPopover panes=Sidebar searches=0");
        row("the shortcuts sheet opens over another", "sheet:Context, toggleSheet:Shortcuts",
            "sheets=Context,Shortcuts popover=NoPopover panes=Sidebar searches=0");
        row("Escape closes the top sheet first", "sheet:Context, toggleSheet:Shortcuts, escape",
            "sheets=Context popover=NoPopover panes=Sidebar searches=0");
        row("Escape twice closes both", "sheet:Context, toggleSheet:Shortcuts, escape, escape",
            "sheets= popover=NoPopover panes=Sidebar searches=0");
        row("Escape closes a popover", "popover:ToolbarContext, escape",
            "sheets= popover=NoPopover panes=Sidebar searches=0");
        row("Escape leaves the panes", "pane:Notes, pane:Dictionary, pane:Overlay, escape",
            "sheets= popover=NoPopover panes=Sidebar,Notes,Dictionary,Overlay searches=0");
        row("closing the sheet beneath keeps the one on top",
            "sheet:Context, toggleSheet:Shortcuts, closeSheet:Context",
            "sheets=Shortcuts popover=NoPopover panes=Sidebar searches=0");
        row("the shortcuts key closes its sheet", "toggleSheet:Shortcuts, toggleSheet:Shortcuts",
            "sheets= popover=NoPopover panes=Sidebar searches=0");
        row("hiding the sidebar closes its popover", "popover:Support, pane:Sidebar",
            "sheets= popover=NoPopover panes= searches=0");
        row("hiding the sidebar keeps the toolbar's popover", "popover:ToolbarModel, pane:Sidebar",
            "sheets= popover=ToolbarModel panes= searches=0");
        row("a hidden sidebar opens no popover", "pane:Sidebar, popover:SidebarContext",
            "sheets= popover=NoPopover panes= searches=0");
        row("panes open and close under a sheet",
            "sheet:Context, pane:Notes, pane:Dictionary, pane:History, pane:Notes",
            "sheets=Context popover=NoPopover panes=Sidebar,Dictionary,History searches=0");
        row("searching opens the history ready for typing", "search, search",
            "sheets= popover=NoPopover panes=Sidebar,History searches=2");
        row("under a sheet the keyboard stays with the sheet", "sheet:Context, search",
            "sheets=Context popover=NoPopover panes=Sidebar,History searches=0");
        row("no history pane without kept sessions", "pane:History, search",
            "sheets= popover=NoPopover panes=Sidebar searches=0", false);
        row("closing a closed pane changes nothing", "closePane:Dictionary, closePane:History",
            "sheets= popover=NoPopover panes=Sidebar searches=0");
    }

    void rules() {
        QFETCH(bool, keepsHistory);
        QFETCH(QString, steps);
        QFETCH(QString, state);
        MemoryPreferenceStore store;
        Workspace workspace(store, keepsHistory);
        workspace.run(steps);
        QCOMPARE(workspace.state(), state);
        QCOMPARE(workspace.surfaces.escapeCloses(),
                 !workspace.surfaces.sheets().isEmpty() ||
                     workspace.surfaces.popover() != OpenSurfaces::Popover::NoPopover);
    }

    // The notes pane and the sidebar keep their stored keys; the rest starts closed each time.
    void storedPanesComeBackAndTheRestStartsClosed() {
        MemoryPreferenceStore store;
        {
            Workspace first(store);
            first.run(QStringLiteral("pane:Notes, pane:Sidebar, pane:Dictionary, pane:Overlay, "
                                     "pane:History, sheet:Context"));
            QCOMPARE(store.value(setting::showNotepad.key()), QJsonValue(true));
            QCOMPARE(store.value(setting::sidebarVisible.key()), QJsonValue(false));
        }
        Workspace next(store);
        QCOMPARE(next.state(), QStringLiteral("sheets= popover=NoPopover panes=Notes searches=0"));
        // A change made to the stored value elsewhere shows here too.
        QSignalSpy notes(&next.surfaces, &OpenSurfaces::notesOpenChanged);
        next.settings.setShowNotepad(false);
        QCOMPARE(notes.count(), 1);
        QVERIFY(!next.surfaces.notesOpen());
    }

    void escapeClosesIsAnnounced() {
        MemoryPreferenceStore store;
        Workspace workspace(store);
        QSignalSpy spy(&workspace.surfaces, &OpenSurfaces::escapeClosesChanged);
        workspace.run(QStringLiteral("popover:ToolbarModel, sheet:Context"));
        QCOMPARE(spy.count(), 1); // a popover gave way to a sheet: still something to close
        workspace.run(QStringLiteral("escape"));
        QCOMPARE(spy.count(), 2);
        QVERIFY(!workspace.surfaces.escapeCloses());
    }
};

QTEST_GUILESS_MAIN(TestOpenSurfaces)
#include "tst_open_surfaces.moc"
