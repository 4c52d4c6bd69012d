/*
 * Drives the real workspace window through its sheets, pickers, popovers and side panes, and
 * checks settings, stored values, clipboard and pixels afterwards. Each test builds its own
 * harness on one shared in-memory store, which is emptied before every test row, so what a test
 * wants stored must be set after that. Services come from a callback given to the harness once,
 * with a translator that answers immediately. Because surfaces come and go with delays, tests poll
 * for an item before they use it and wait for it to vanish before they press what it covered. The
 * main function provides a display first, as the pictures need one.
 */
#include "domain/translator.h"
#include "presentation/languages/language_picker.h"
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/settings/user_settings.h"
#include "presentation/sidebar/support_popover.h"
#include "presentation/transcription_view_model.h"
#include "views/theme.h"
#include "workspace_harness.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

using namespace lexavo;

namespace {

// Answers every text at once with a fixed Spanish sentence, except Spanish words, which come
// back unchanged, so the lookup turns round.
class FixedTranslator : public Translator {
public:
    // The callback runs before this returns, so a lookup has its result as soon as it was asked
    // for. The languages passed in play no part in the answer.
    void translate(const QString &text, const QString &, const QString &,
                   TextCallback done) override {
        if (text == QLatin1String("hola")) {
            done(TextResult::success(text));
            return;
        }
        done(TextResult::success(QStringLiteral("La presión arterial es normal y el paciente "
                                                "puede volver a casa mañana por la tarde.")));
    }
    // No service is contacted, so there is nothing to use a token for.
    void setTokenProvider(TokenProvider) override {}
};

// Window events take scene coordinates, so the middle of the item is mapped from its own space. A
// 100 by 40 item at (10, 20), unscaled, gives (60, 40).
QPoint sceneCenter(QQuickItem *item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The tests use these points to read pixels from a grabbed picture, which assumes that one scene
// unit is one picture pixel.
QPoint scenePoint(QQuickItem *item, qreal x, qreal y) {
    return item->mapToScene(QPointF(x, y)).toPoint();
}

// Stands in for an installed translation that knows every text.
class MarkingTranslator : public QTranslator {
public:
    // A translator without a loaded file reports itself as empty. This one has no file yet does
    // answer, so it has to say otherwise to count as installed.
    bool isEmpty() const override { return false; }
    // Puts a » before the source text. A text that went through translation can then be told from
    // one written straight into the view, which lacks the mark.
    QString translate(const char *, const char *sourceText, const char *, int) const override {
        return QStringLiteral("\u00bb") + QString::fromUtf8(sourceText);
    }
};

void click(QQuickWindow *window, QQuickItem *item) {
    // On a missing item this leaves the helper alone: the failure is recorded, but the calling
    // test carries on with its next line.
    QVERIFY(item);
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCenter(item));
}

// Keys go to whatever has the focus, so callers set that first. Characters outside Latin-1 turn
// into 0 here and cannot be typed this way.
void type(QQuickWindow *window, const QString &text) {
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The colour `expected` within a little slack for blending and anti-aliasing.
void checkPixel(const QImage &image, QPoint at, QColor expected, const char *what) {
    const QColor actual = image.pixelColor(at);
    // The slack holds for each channel by itself: with 100 expected, 96 to 104 pass.
    const int slack = 4;
    const bool close = std::abs(actual.red() - expected.red()) <= slack &&
                       std::abs(actual.green() - expected.green()) <= slack &&
                       std::abs(actual.blue() - expected.blue()) <= slack;
    QVERIFY2(close, qPrintable(QStringLiteral("%1 at (%2, %3): %4, expected %5")
                                   .arg(QLatin1String(what))
                                   .arg(at.x())
                                   .arg(at.y())
                                   .arg(actual.name(), expected.name())));
}

QColor over(QColor top, double alpha, QColor bottom) {
    return QColor::fromRgbF(top.redF() * alpha + bottom.redF() * (1 - alpha),
                            top.greenF() * alpha + bottom.greenF() * (1 - alpha),
                            top.blueF() * alpha + bottom.blueF() * (1 - alpha));
}

// Controls that a screen reader reaches and that say nothing.
QStringList unnamedControls(QQuickItem *root) {
    QStringList unnamed;
    const QList<QQuickItem *> items = root->findChildren<QQuickItem *>();
    // findChildren leaves out the item it is called on, so the root is added by hand.
    for (QQuickItem *item : items + QList<QQuickItem *>{root}) {
        // Matching by class name also catches the types that QML derives from these, and needs no
        // private Qt headers.
        const bool control = item->inherits("QQuickAbstractButton") ||
                             item->inherits("QQuickTextField") || item->inherits("QQuickTextArea");
        if (!control || !item->isVisible())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        // A control without an accessible interface counts as unnamed too, since a screen reader
        // has nothing to read from it.
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(QStringLiteral("%1 %2 in %3")
                               .arg(QLatin1String(item->metaObject()->className()),
                                    item->objectName(), root->objectName()));
    }
    return unnamed;
}

// Whether the workspaces built next run their sessions on this computer's own engine.
bool g_recognisesHere = false;

} // namespace

// The store outlives the single workspaces, so tests can look at it directly to see what was
// written. Checks inside the helpers below return from the helper and not from the test that
// called it.
class TstSheetsView : public QObject {
    Q_OBJECT
    MemoryPreferenceStore m_store;
    QDir m_shots;

    // Saves the picture under a name that ends in the scheme, such as panes-dark.png, so the two
    // data rows do not overwrite each other. The optional image is handed back in a plain RGB
    // format for pixel checks, and stays as it was if grabbing or saving failed.
    void shoot(WorkspaceHarness &ws, const QString &name, bool dark, QImage *image = nullptr) {
        const QImage shot = ws.grab();
        QVERIFY(!shot.isNull());
        const QString file =
            name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"));
        QVERIFY(shot.save(m_shots.filePath(file)));
        if (image)
            *image = shot.convertToFormat(QImage::Format_RGB32);
    }

    // Closes the open sheet one of the ways a user can.
    static void closeSheet(WorkspaceHarness &ws, const QString &how, const QString &closeButton,
                           const QString &cancelButton) {
        QTest::qWait(200); // as a user, once the sheet has come in
        if (how == QLatin1String("Escape"))
            QTest::keyClick(ws.window(), Qt::Key_Escape);
        else if (how == QLatin1String("backdrop"))
            QTest::mouseClick(ws.window(), Qt::LeftButton, {},
                              QPoint(640, ws.window()->height() - 8));
        else if (how == QLatin1String("backdrop over the toolbar"))
            QVERIFY(ws.click(QStringLiteral("sidebarToggle")));
        else
            QVERIFY(ws.click(how == QLatin1String("close button") ? closeButton : cancelButton));
    }

    // closeSheet compares these strings letter by letter. A new way to close needs a branch there
    // as well, or its row would quietly press Cancel.
    static void addClosers() {
        QTest::newRow("Cancel") << QStringLiteral("Cancel");
        QTest::newRow("close button") << QStringLiteral("close button");
        QTest::newRow("backdrop") << QStringLiteral("backdrop");
        // The backdrop covers the toolbar too: the press closes the sheet, not the sidebar.
        QTest::newRow("backdrop over the toolbar") << QStringLiteral("backdrop over the toolbar");
        QTest::newRow("Escape") << QStringLiteral("Escape");
    }

    // Gives null while the sheet is not there, so it can be polled until the sheet has been
    // created.
    static LanguagePicker *pickerIn(WorkspaceHarness &ws, const QString &view) {
        QQuickItem *sheet = ws.item(view);
        return sheet ? sheet->findChild<LanguagePicker *>() : nullptr;
    }

private slots:
    void initTestCase() {
        // The deployment's support contacts, as the application context hands them over.
        SupportContacts support;
        support.phone = QStringLiteral("tel:+15550100");
        support.bookingPage = QStringLiteral("https://book.example/lexavo");
        support.communityChat = QStringLiteral("https://chat.example/invite");
        support.email = QStringLiteral("help@lexavo.example");
        WorkspaceHarness::setSupportContacts(support);
        // The store is handed over by address and the delays are shortened, so that waiting tests
        // finish sooner. The callback fills in the services a workspace will use.
        WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(20), [](SessionServices &services) {
            services.translator = std::make_unique<FixedTranslator>();
            // Read when the callback runs and not when it is registered. A test therefore sets the
            // flag before it builds its workspace.
            if (g_recognisesHere)
                services.servedHere.transcription = {QStringLiteral("en")};
        });
        m_shots = QDir(QCoreApplication::applicationDirPath());
        // The folder has to exist before the cd below, because QDir stays where it is when the
        // target is missing.
        m_shots.mkpath(QStringLiteral("screenshots"));
        m_shots.cd(QStringLiteral("screenshots"));
    }

    void init() {
        // Assigns into the same object instead of replacing it, since the harness keeps the
        // address given in initTestCase. This runs before every data row as well.
        m_store = MemoryPreferenceStore();
        g_recognisesHere = false;
    }

    void pickersOpenWithTheStoredChoiceAndCloseWithoutSaving_data() {
        QTest::addColumn<QString>("closer");
        addClosers();
    }

    void pickersOpenWithTheStoredChoiceAndCloseWithoutSaving() {
        QFETCH(QString, closer);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        UserSettings *settings = ws.viewModel()->settings();
        // Stored before the picker opens, because the picker takes its selection from the settings
        // at that point.
        settings->setTranscriptionLanguages({QStringLiteral("de"), QStringLiteral("fr")});
        settings->setTranslationLanguage(QStringLiteral("es"));

        // The transcription pane's chip opens the transcription picker.
        QVERIFY(ws.clickWhenShown(QStringLiteral("languageChip0")));
        QTRY_VERIFY(pickerIn(ws, QStringLiteral("transcriptionPicker")));
        QVERIFY(ws.surfaces()->transcriptionPickerOpen());
        LanguagePicker *picker = pickerIn(ws, QStringLiteral("transcriptionPicker"));
        QCOMPARE(picker->selected(), QStringList({"de", "fr"}));
        // Makes a change that has not been confirmed. Without one, a way of closing that saves by
        // mistake would leave the same languages behind and go unnoticed.
        picker->toggleLanguage(QStringLiteral("it"));
        closeSheet(ws, closer, QStringLiteral("pickerCloseButton"),
                   QStringLiteral("pickerCancelButton"));
        QTRY_VERIFY(!ws.surfaces()->transcriptionPickerOpen());
        QCOMPARE(settings->transcriptionLanguages(), QStringList({"de", "fr"}));

        // The translation pane's chip opens its own picker, with its stored language.
        QTRY_VERIFY(!ws.item(QStringLiteral("transcriptionPicker")));
        // Pressed once the first sheet's item is gone and not just marked closed, as a sheet that
        // is still leaving would take the press meant for this chip.
        QVERIFY(ws.click(QStringLiteral("translationLanguageChip")));
        QTRY_VERIFY(pickerIn(ws, QStringLiteral("translationPicker")));
        picker = pickerIn(ws, QStringLiteral("translationPicker"));
        QCOMPARE(picker->selected(), QStringList{"es"});
        picker->toggleLanguage(QStringLiteral("ja"));
        closeSheet(ws, closer, QStringLiteral("pickerCloseButton"),
                   QStringLiteral("pickerCancelButton"));
        QTRY_VERIFY(!ws.surfaces()->translationPickerOpen());
        QCOMPARE(settings->translationLanguage(), QStringLiteral("es"));

        // Nothing is left covering the window: the sidebar toggle works again.
        QTRY_VERIFY(!ws.item(QStringLiteral("translationPicker")));
        // Taken before the press, so the check holds whether the sidebar started open or closed.
        const bool sidebar = ws.surfaces()->sidebarShown();
        QVERIFY(ws.click(QStringLiteral("sidebarToggle")));
        QTRY_COMPARE(ws.surfaces()->sidebarShown(), !sidebar);
    }

    void confirmStoresThePickedLanguages() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(ws.clickWhenShown(QStringLiteral("languageChip0")));
        QTRY_VERIFY(pickerIn(ws, QStringLiteral("transcriptionPicker")));
        LanguagePicker *picker = pickerIn(ws, QStringLiteral("transcriptionPicker"));
        const QStringList before = picker->selected();
        picker->toggleLanguage(QStringLiteral("it"));
        QVERIFY(ws.click(QStringLiteral("pickerConfirmButton")));
        QTRY_VERIFY(!ws.surfaces()->transcriptionPickerOpen());
        // The new language goes to the end and the earlier order stays. This relies on Italian not
        // being among the starting languages, as toggling would then have removed it.
        QCOMPARE(ws.viewModel()->settings()->transcriptionLanguages(),
                 before + QStringList{QStringLiteral("it")});
    }

    void contextSheetClosesWithoutSaving_data() {
        QTest::addColumn<QString>("closer");
        addClosers();
    }

    void contextSheetClosesWithoutSaving() {
        QFETCH(QString, closer);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        UserSettings *settings = ws.viewModel()->settings();
        settings->setCustomContext(QStringLiteral("stents"));
        QVERIFY(ws.clickWhenShown(QStringLiteral("contextSheetRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("contextEditor")));
        QQuickItem *editor = ws.item(QStringLiteral("contextEditor"));
        QCOMPARE(editor->property("text").toString(), QStringLiteral("stents"));
        QVERIFY(!ws.text(QStringLiteral("modelTag")).isEmpty());
        // Counted after the sheet has opened, so writes from setting up are left out. The same
        // count after closing shows that neither typing nor closing wrote to the store, even an
        // unchanged value.
        const int writes = m_store.writeCount();

        // The named editor wraps the area that takes the keys, so the focus goes to the inner
        // item.
        editor->findChild<QQuickItem *>(QStringLiteral("editorArea"))->forceActiveFocus();
        // Moves the cursor behind the stored word, so that the typed text follows it and gives
        // "stents xanax".
        QTest::keyClick(ws.window(), Qt::Key_End);
        type(ws.window(), QStringLiteral(" xanax"));
        QCOMPARE(editor->property("text").toString(), QStringLiteral("stents xanax"));
        closeSheet(ws, closer, QStringLiteral("contextCloseButton"),
                   QStringLiteral("contextCancelButton"));
        QTRY_VERIFY(!ws.surfaces()->contextSheetOpen());
        QCOMPARE(settings->customContext(), QStringLiteral("stents"));
        QCOMPARE(m_store.writeCount(), writes);
        QTRY_VERIFY(!ws.item(QStringLiteral("contextSheet")));

        // Shown again: the stored text, not the draft.
        QVERIFY(ws.clickWhenShown(QStringLiteral("contextSheetRow")));
        QTRY_COMPARE(ws.text(QStringLiteral("contextEditor")), QStringLiteral("stents"));
    }

    void contextPasteIsCutAndSaved() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(ws.clickWhenShown(QStringLiteral("contextSheetRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("contextEditor")));
        // 50 characters more than the limit of 300, so the paste has to be cut and not refused as
        // a whole.
        QGuiApplication::clipboard()->setText(QString(350, u'a'));
        QQuickItem *area = ws.item(QStringLiteral("contextEditor"))
                               ->findChild<QQuickItem *>(QStringLiteral("editorArea"));
        area->forceActiveFocus();
        QTest::keyClick(ws.window(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(ws.text(QStringLiteral("contextEditor")), QString(300, u'a'));
        // What the editor shows is what will be saved, also when a full draft gets one more key.
        QCOMPARE(area->property("text").toString(), QString(300, u'a'));
        QCOMPARE(area->property("cursorPosition").toInt(), 300); // still after the pasted text
        // The draft is full, so this key must change nothing. The b would show up among the a's if
        // the editor dropped an older character to make room.
        QTest::keyClick(ws.window(), Qt::Key_B);
        QCOMPARE(area->property("text").toString(), QString(300, u'a'));
        QQuickItem *counter = ws.item(QStringLiteral("contextCounter"));
        QCOMPARE(counter->property("text").toString(), QStringLiteral("300/300"));
        // A full draft is allowed, so the counter keeps its ordinary secondary colour. The second
        // argument asks for the light scheme.
        QCOMPARE(counter->property("color").value<QColor>(),
                 Theme::role(Theme::Role::TextSecondary, false));
        QVERIFY(ws.click(QStringLiteral("contextSaveButton")));
        QTRY_VERIFY(!ws.surfaces()->contextSheetOpen());
        QCOMPARE(ws.viewModel()->settings()->customContext(), QString(300, u'a'));
    }

    void contextSheetSaysWhatBecomesOfTheTerms_data() {
        QTest::addColumn<bool>("here");
        QTest::addColumn<QString>("terms");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("through a service")
            << false << QStringLiteral("Sent to the speech service with each session.")
            << QStringLiteral("Prepended to translation instructions. Leave empty for default.");
        QTest::newRow("on this computer")
            << true
            << QStringLiteral("Taught to the recogniser on this computer when a session starts.")
            << QStringLiteral("Translation on this computer takes no prompt, so it is not used "
                              "here.");
    }

    void contextSheetSaysWhatBecomesOfTheTerms() {
        QFETCH(bool, here);
        QFETCH(QString, terms);
        QFETCH(QString, prompt);
        // Has to come before the workspace is built, since its services are put together from this
        // flag.
        g_recognisesHere = here;
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QVERIFY(ws.clickWhenShown(QStringLiteral("contextSheetRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("contextTermsNote")));
        QCOMPARE(ws.text(QStringLiteral("contextTermsNote")), terms);
        QCOMPARE(ws.text(QStringLiteral("promptNote")), prompt);
        QQuickItem *saving = ws.item(QStringLiteral("contextSavingNote"));
        // The note exists from the start and is merely hidden. The sheet stays open from here on,
        // so the same item can be watched while the session starts and ends.
        QVERIFY(saving && !saving->isVisible());

        // Saving during a session: the sheet says when it takes effect.
        ws.viewModel()->startRecording();
        // Polled, as the note follows the state of the session and not the call itself.
        QTRY_VERIFY(saving->isVisible());
        QCOMPARE(ws.text(QStringLiteral("contextSavingNote")),
                 QStringLiteral("A session is running: what you save applies from the next "
                                "session."));
        ws.viewModel()->stopRecording();
        QTRY_VERIFY(!saving->isVisible());
    }

    void supportCopiesTheAddress() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QTRY_VERIFY(ws.item(QStringLiteral("supportRow")));
        // A known text goes in first, so an address left by another test cannot pass for a fresh
        // copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        QVERIFY(ws.click(QStringLiteral("supportRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("supportEntry3")) &&
                    ws.item(QStringLiteral("supportEntry3"))->isVisible());
        QVERIFY(ws.click(QStringLiteral("supportEntry3")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("help@lexavo.example"));
        // Plain text and no other format, so pasting into a mail field brings no markup or link
        // object along.
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
        // The row is highlighted as long as its popover is open, so this waits for the popover to
        // close after the copy.
        QTRY_VERIFY(!ws.item(QStringLiteral("supportRow"))->property("isHighlighted").toBool());
    }

    // Without any way to reach support deployed (this computer's engine alone), no Support
    // row offers an empty popover; one address brings it back with that one entry.
    void supportIsOfferedOnlyWithATarget() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QTRY_VERIFY(ws.item(QStringLiteral("sidebar")));
        auto *support =
            ws.item(QStringLiteral("sidebar"))->property("support").value<SupportPopover *>();
        QVERIFY(support);
        const SupportContacts deployed = support->contacts();
        // Restores the contacts even when a failing check returns early from the test.
        const auto restore = qScopeGuard([&] { support->setContacts(deployed); });
        support->setContacts({});
        QTRY_VERIFY(!ws.item(QStringLiteral("supportRow"))->isVisible());
        // The four fields are phone, booking page, community chat and email. An entry is numbered
        // by its field and not by its place in the visible list, so a lone email address is still
        // entry 3.
        support->setContacts({{}, {}, {}, QStringLiteral("help@lexavo.example")});
        QTRY_VERIFY(ws.item(QStringLiteral("supportRow"))->isVisible());
        QVERIFY(ws.click(QStringLiteral("supportRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("supportEntry3")) &&
                    ws.item(QStringLiteral("supportEntry3"))->isVisible());
        // Entries without a target must be absent, not just hidden, hence the check for the item
        // itself.
        for (const char *hidden : {"supportEntry0", "supportEntry1", "supportEntry2"})
            QVERIFY2(!ws.item(QString::fromLatin1(hidden)), hidden);
    }

    void choosingAModelClosesItsPopover() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QTRY_VERIFY(ws.item(QStringLiteral("modelRow")));
        QVERIFY(ws.click(QStringLiteral("modelRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("choice_zephra25")) &&
                    ws.item(QStringLiteral("choice_zephra25"))->isVisible());
        // The highlight stands for the open popover. It is checked before the choice so that its
        // absence afterwards means something.
        QVERIFY(ws.item(QStringLiteral("modelRow"))->property("isHighlighted").toBool());
        QVERIFY(ws.click(QStringLiteral("choice_zephra25")));
        // Choosing applies at once. Unlike the sheets, the popover has no button to confirm with.
        QCOMPARE(ws.viewModel()->settings()->model(), SttModel::Zephra25);
        QTRY_VERIFY(!ws.item(QStringLiteral("modelRow"))->property("isHighlighted").toBool());
    }

    void notesAreStoredAsTyped() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QTRY_VERIFY(ws.item(QStringLiteral("notesRow")));
        QVERIFY(ws.click(QStringLiteral("notesRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("notesEditor")));
        // Opening the pane is itself remembered in the store, apart from the notes in it.
        QCOMPARE(m_store.value(setting::showNotepad.key()), QJsonValue(true));
        // The editor takes typing once it shows the stored notes.
        QTRY_VERIFY(!ws.item(QStringLiteral("notesEditor"))->property("readOnly").toBool());
        ws.item(QStringLiteral("notesEditor"))->forceActiveFocus();
        type(ws.window(), QStringLiteral("bp ok"));
        QTest::keyClick(ws.window(), Qt::Key_Return); // a line break, nothing else
        // Compared without waiting: typed notes reach the store with the keys, and there is no
        // step for saving them. Return adds its line break to the stored text.
        QCOMPARE(m_store.value(setting::notepadText.key()).toString(), QStringLiteral("bp ok\n"));
        QVERIFY(!ws.item(QStringLiteral("notesPlaceholder"))->isVisible());
        // The clear button is looked up from the notepad down, so that a button of the same name
        // in another pane cannot be hit.
        click(ws.window(), ws.item(QStringLiteral("notepad"))
                               ->findChild<QQuickItem *>(QStringLiteral("paneClearButton")));
        QCOMPARE(m_store.value(setting::notepadText.key()).toString(), QString());
        QVERIFY(ws.item(QStringLiteral("notesPlaceholder"))->isVisible());
    }

    // The hints shown in empty editors are texts the user reads like any other.
    void emptyEditorsHintInTheUsersLanguage() {
        // The order of these three objects matters. The translator is installed before the
        // workspace, so texts are translated as they are first shown. On the way out the workspace
        // goes first, then the guard removes the translator, and only then is the translator
        // destroyed.
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const auto uninstall =
            qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        // Gives an empty string for a marked text and the text itself otherwise. A failing
        // comparison against the empty string then prints the very hint that was not translated.
        const auto translated = [](const QString &text) {
            return text.startsWith(QChar(0xbb)) ? QString() : text;
        };
        QVERIFY(ws.clickWhenShown(QStringLiteral("notesRow")));
        QVERIFY(ws.click(QStringLiteral("dictionaryRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("dictionaryPlaceholder")));
        QCOMPARE(translated(ws.text(QStringLiteral("notesPlaceholder"))), QString());
        QCOMPARE(translated(ws.text(QStringLiteral("dictionaryPlaceholder"))), QString());
        QVERIFY(ws.click(QStringLiteral("contextSheetRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("contextEditor")));
        // This hint is a property of the editor, while the two above are items of their own.
        QCOMPARE(translated(
                     ws.item(QStringLiteral("contextEditor"))->property("placeholder").toString()),
                 QString());
    }

    void dictionaryLabelsTheDirectionOfItsResult() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        UserSettings *settings = ws.viewModel()->settings();
        // With no transcription language chosen the dictionary still has to name a source, which
        // is expected to be RU.
        settings->setTranscriptionLanguages({});
        settings->setTranslationLanguage(QStringLiteral("es"));
        QVERIFY(ws.clickWhenShown(QStringLiteral("dictionaryRow")));
        QVERIFY(ws.surfaces()->dictionaryOpen());
        QTRY_VERIFY(ws.item(QStringLiteral("translateButton")));
        QQuickItem *translate = ws.item(QStringLiteral("translateButton"));
        QCOMPARE(ws.text(QStringLiteral("sourceLanguageLabel")), QStringLiteral("RU"));
        QCOMPARE(ws.text(QStringLiteral("targetLanguageLabel")), QStringLiteral("ES"));
        // Spaces and line breaks alone are no text to look up, so the button must stay disabled.
        ws.viewModel()->dictionary()->setText(QStringLiteral("  \n "));
        QVERIFY(!translate->isEnabled());
        ws.viewModel()->dictionary()->setText(QStringLiteral("presión"));
        QVERIFY(translate->isEnabled());
        click(ws.window(), translate);
        QTRY_VERIFY(ws.item(QStringLiteral("resultArea"))->isVisible());
        QVERIFY(!ws.item(QStringLiteral("emptyResult"))->isVisible());

        // A word that comes back unchanged is looked up the other way, and the label says so.
        ws.viewModel()->dictionary()->setText(QStringLiteral("hola"));
        // FixedTranslator returns this word as it came, which tells the dictionary that it is
        // already in the target language. RU to ES then becomes ES to RU.
        click(ws.window(), translate);
        QTRY_COMPARE(ws.text(QStringLiteral("sourceLanguageLabel")), QStringLiteral("ES"));
        QCOMPARE(ws.text(QStringLiteral("targetLanguageLabel")), QStringLiteral("RU"));
    }

    void everySurfaceOpensFromItsControlAndNamesItsControls() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        QStringList unnamed;
        // Waits until the surface is there and adds its unnamed controls to the list. The
        // assignment sits inside the polled condition so that the lookup is repeated on each try.
        // A surface that does not appear ends this lambda and records a failure, but the test goes
        // on to the next one.
        const auto check = [&](const char *surface) {
            QQuickItem *root = nullptr;
            QTRY_VERIFY2((root = ws.item(QString::fromLatin1(surface))), surface);
            unnamed += unnamedControls(root);
        };
        // Panes stay open side by side.
        QVERIFY(ws.clickWhenShown(QStringLiteral("notesRow")));
        QVERIFY(ws.click(QStringLiteral("dictionaryRow")));
        check("sidebar");
        check("notepad");
        check("dictionary");
        QVERIFY(ws.click(QStringLiteral("supportRow")));
        check("supportContent");
        // Closes the support popover before the sheets are opened from the controls around it.
        QTest::keyClick(ws.window(), Qt::Key_Escape);
        // Sheets cover the window, so one at a time.
        for (const auto &[control, sheet] :
             {std::pair{"contextSheetRow", "contextSheet"},
              std::pair{"languageChip0", "transcriptionPicker"},
              std::pair{"translationLanguageChip", "translationPicker"}}) {
            QVERIFY2(ws.clickWhenShown(QString::fromLatin1(control)), control);
            check(sheet);
            // Gives the sheet time to come in before the key that closes it.
            QTest::qWait(200);
            QTest::keyClick(ws.window(), Qt::Key_Escape);
            QTRY_VERIFY2(!ws.item(QString::fromLatin1(sheet)), sheet);
        }
        // Checked once at the end, so a single run lists the unnamed controls of all these
        // surfaces together.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
    }

    // What is on top closes first, wherever the keyboard is, and a sheet never opens under a
    // popover.
    void escapeClosesWhatIsOnTop() {
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        // A popup is a plain QObject and not an item, so it has to be searched for among the
        // QObject children. The first one found is taken, or null if the control has none.
        const auto popupOf = [](QQuickItem *control) -> QObject * {
            const QList<QObject *> children = control->findChildren<QObject *>();
            for (QObject *child : children)
                if (child->inherits("QQuickPopup"))
                    return child;
            return nullptr;
        };
        QObject *models = popupOf(ws.item(QStringLiteral("modelButton")));
        QVERIFY(models);
        QVERIFY(ws.click(QStringLiteral("modelButton")));
        QTRY_VERIFY(models->property("opened").toBool());
        // Asks for a sheet while the popover is still open. The popover has to give way, or the
        // sheet would lie beneath it.
        QTest::keyClick(ws.window(), Qt::Key_F1);
        QTRY_VERIFY(ws.item(QStringLiteral("shortcutsSheet")));
        QTRY_VERIFY(!models->property("visible").toBool());
        QTest::keyClick(ws.window(), Qt::Key_Escape);
        QTRY_VERIFY(!ws.item(QStringLiteral("shortcutsSheet")));

        // The shortcuts sheet over the context sheet: one Escape each, top first.
        QVERIFY(ws.clickWhenShown(QStringLiteral("contextSheetRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("contextEditor")));
        QTest::keyClick(ws.window(), Qt::Key_F1);
        QTRY_VERIFY(ws.item(QStringLiteral("shortcutsSheet")));
        QTest::keyClick(ws.window(), Qt::Key_Escape);
        QTRY_VERIFY(!ws.item(QStringLiteral("shortcutsSheet")));
        // One Escape must take one layer. Checked right after the shortcuts sheet has gone, this
        // shows that the same key did not reach the sheet below.
        QVERIFY(ws.item(QStringLiteral("contextSheet")));
        QTest::keyClick(ws.window(), Qt::Key_Escape);
        QTRY_VERIFY(!ws.item(QStringLiteral("contextSheet")));

        // With nothing on top, Escape is the focused field's: the sidebar stays.
        QVERIFY(!ws.surfaces()->escapeCloses());
        // Nothing claims the key now, and the sidebar must not take it for a request to close.
        QTest::keyClick(ws.window(), Qt::Key_Escape);
        QVERIFY(ws.surfaces()->sidebarShown());
    }

    void tooltipsFollowTheTheme_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }

    void tooltipsFollowTheTheme() {
        QFETCH(bool, dark);
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        // The setting takes a code, and these tests use 2 for the dark scheme and 1 for the light
        // one.
        ws.viewModel()->settings()->setPreferredColorSchemeCode(dark ? 2 : 1);
        QQuickItem *toggle = ws.item(QStringLiteral("sidebarToggle"));
        QTest::mouseMove(ws.window(), QPoint(600, 400)); // from elsewhere, so it is a hover
        QTest::mouseMove(ws.window(), sceneCenter(toggle));
        // The tooltip hangs on the button as an attached property. Its name can be resolved only
        // with the imports of a QML context, which is why the context of the button is passed
        // along.
        auto *tip = QQmlProperty(toggle, QStringLiteral("ToolTip.toolTip"), qmlContext(toggle))
                        .read()
                        .value<QObject *>();
        QVERIFY(tip);
        // Tooltips appear after a delay, so this has to be polled.
        QTRY_VERIFY(tip->property("visible").toBool());
        auto *background = tip->property("background").value<QQuickItem *>();
        QCOMPARE(background->property("color").value<QColor>(),
                 Theme::role(Theme::Role::Surface, dark));
        // Text and background are checked as a pair: if one of them kept the other scheme's
        // colour, the tip could become unreadable.
        auto *label = tip->property("contentItem").value<QQuickItem *>();
        QCOMPARE(label->property("color").value<QColor>(),
                 Theme::role(Theme::Role::TextPrimary, dark));
    }

    void screenshots_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }

    void screenshots() {
        QFETCH(bool, dark);
        if (QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
            QSKIP("pictures need the OpenGL renderer (an X server)");
        WorkspaceHarness ws;
        QVERIFY2(ws.isReady(), qPrintable(ws.errors()));
        UserSettings *settings = ws.viewModel()->settings();
        settings->setPreferredColorSchemeCode(dark ? 2 : 1);
        settings->setTranscriptionLanguages({QStringLiteral("en"), QStringLiteral("de")});
        settings->setTranslationLanguage(QStringLiteral("es"));
        // Binds the scheme of this data row, so the checks below name a colour role alone.
        const auto role = [dark](Theme::Role r) { return Theme::role(r, dark); };
        QTRY_VERIFY(ws.item(QStringLiteral("modelRow")));
        QImage image;

        // Sidebar with each popover open in turn.
        for (const char *row : {"modelRow", "contextRow", "textSizeRow", "supportRow"}) {
            QVERIFY(ws.click(QString::fromLatin1(row)));
            shoot(ws, QStringLiteral("sidebar-%1").arg(QLatin1String(row)), dark, &image);
            QQuickItem *open = ws.item(QString::fromLatin1(row));
            // Probes 4 pixels inside the left edge at half height, where the row shows its fill
            // and not its label.
            checkPixel(image, scenePoint(open, 4, open->height() / 2), role(Theme::Role::Accent),
                       "highlighted row");
            // Each popover is closed before the next row is pressed, and the lost highlight tells
            // that it has gone.
            QTest::keyClick(ws.window(), Qt::Key_Escape);
            QTRY_VERIFY(!open->property("isHighlighted").toBool());
        }
        QQuickItem *mic = ws.item(QStringLiteral("audio_mic"));
        // Still looks at the last picture of the loop, the one with the support popover open.
        checkPixel(image, scenePoint(mic, 4, mic->height() / 2), role(Theme::Role::Accent),
                   "audio row");
        // A plain row is clear: the sidebar's own gradient shows through it.
        QQuickItem *system = ws.item(QStringLiteral("audio_system"));
        // The comparison point lies 8 pixels further left, at 4 - 8 = -4, just outside the row.
        // Equal colours on both sides of the edge mean that the row paints nothing of its own,
        // whatever shade the gradient has at that height.
        const QPoint inRow = scenePoint(system, 4, system->height() / 2);
        checkPixel(image, inRow, image.pixelColor(inRow - QPoint(8, 0)), "plain row");

        // Notes and dictionary panes, the dictionary with a result.
        settings->setNotepadText(QStringLiteral("Follow-up in two weeks.\nAsk about the stents."));
        QVERIFY(ws.click(QStringLiteral("notesRow")));
        QVERIFY(ws.click(QStringLiteral("dictionaryRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("translateButton")));
        ws.viewModel()->dictionary()->setText(QStringLiteral("Blood pressure is normal."));
        // The translator answers within this call, so the picture can be taken without waiting for
        // a result.
        ws.viewModel()->dictionary()->translate();
        shoot(ws, QStringLiteral("panes"), dark, &image);
        QQuickItem *notes = ws.item(QStringLiteral("notepad"));
        // The pane is slightly see-through, so the expected colour is the surface at 96 or 98
        // percent mixed with the background behind it, not the plain surface colour.
        checkPixel(
            image, scenePoint(notes, notes->width() - 60, 100),
            over(role(Theme::Role::Surface), dark ? 0.96 : 0.98, role(Theme::Role::Background)),
            "notes pane");
        // A second press on the same rows closes the panes again, which leaves the workspace bare
        // for the sheets.
        QVERIFY(ws.click(QStringLiteral("notesRow")));
        QVERIFY(ws.click(QStringLiteral("dictionaryRow")));

        // The context sheet over the dimmed workspace.
        QVERIFY(ws.clickWhenShown(QStringLiteral("contextSheetRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("contextSaveButton")));
        shoot(ws, QStringLiteral("context-sheet"), dark, &image);
        QQuickItem *save = ws.item(QStringLiteral("contextSaveButton"));
        // Three pixels below the top edge is inside the button but above its caption.
        checkPixel(image, scenePoint(save, save->width() / 2, 3), role(Theme::Role::Accent),
                   "Save");
        QQuickItem *card = ws.item(QStringLiteral("sheetCard"));
        checkPixel(image, scenePoint(card, card->width() - 6, card->height() / 2),
                   role(Theme::Role::Surface), "card");
        // Far to the left, outside the card. The backdrop is black at 0.32, so a background
        // channel of 200 would come out as 136.
        checkPixel(image, QPoint(2, 400), over(Qt::black, 0.32, role(Theme::Role::Background)),
                   "backdrop");
        QTest::keyClick(ws.window(), Qt::Key_Escape);
        QTRY_VERIFY(!ws.item(QStringLiteral("contextSheet")));

        // Both pickers, opened from their panes' chips with the stored choice, one with a search.
        for (const auto &[chip, name] :
             {std::pair{"languageChip0", "transcriptionPicker"},
              std::pair{"translationLanguageChip", "translationPicker"}}) {
            QVERIFY(ws.clickWhenShown(QString::fromLatin1(chip)));
            QTRY_VERIFY(ws.item(QString::fromLatin1(name)));
            const QString view = QString::fromLatin1(name);
            shoot(ws, QStringLiteral("%1-stored").arg(view), dark, &image);
            // Searched within this picker, as both pickers are built from items with the same
            // names.
            QQuickItem *search =
                ws.item(view)->findChild<QQuickItem *>(QStringLiteral("languageSearch"));
            // Sets the text directly instead of typing it, so the picture does not depend on where
            // the focus is.
            search->setProperty("text", QStringLiteral("s"));
            shoot(ws, QStringLiteral("%1-search").arg(view), dark, &image);
            QQuickItem *confirm =
                ws.item(view)->findChild<QQuickItem *>(QStringLiteral("pickerConfirmButton"));
            checkPixel(image, scenePoint(confirm, confirm->width() / 2, 3),
                       role(Theme::Role::Accent), "Confirm");
            QTest::keyClick(ws.window(), Qt::Key_Escape);
            QTRY_VERIFY(!ws.item(view));
        }
    }
};

// Pictures need an OpenGL renderer, which here means an X server: a private Xvfb is started
// unless a display is given.
int main(int argc, char **argv) {
    // Declared out here because the server has to outlive the application, which is created and
    // destroyed further down.
    QProcess xvfb;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        xvfb.setProgram(QStringLiteral("Xvfb"));
        // Display number 1 is not meant here: -displayfd 1 tells the server to pick a free display
        // and write its number to standard output, where QProcess can read it. This lets several
        // runs work side by side without agreeing on a number.
        xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                           QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
        xvfb.start();
        // The number arrives once the server is ready, so reading it also serves as the wait. An
        // answer of "99" with its line break becomes ":99". If the server is missing or too slow,
        // the environment stays as it was and the tests still run, with the picture test skipped
        // when there is no OpenGL.
        if (xvfb.waitForStarted(3000) && xvfb.waitForReadyRead(5000)) {
            qputenv("DISPLAY", ":" + xvfb.readLine().trimmed());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    } else {
        // Set before the application object exists, because Qt chooses its platform plugin when
        // that object is constructed.
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int status = 0;
    {
        // The inner block ends the application, and with it the connection to the display, before
        // the server is stopped below. The test object comes after the application and so is
        // destroyed before it.
        QGuiApplication app(argc, argv);
        TstSheetsView test;
        status = QTest::qExec(&test, argc, argv);
    }
    // Also skips the case where no server was started, since the process then is not running. The
    // server gets three seconds to leave after being asked to.
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(3000);
    }
    // The number of failed tests, so a run without failures ends with 0.
    return status;
}

#include "tst_sheets_view.moc"
