#include "domain/translator.h"
#include "session/preference_store.h"
#include "session/session_settings.h"
#include "session/transcription_view_model.h"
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
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LexavoPlugin)

using namespace lexavo;

namespace {

// Answers every text at once with a fixed Spanish sentence.
class FixedTranslator : public Translator {
public:
    void translate(const QString &, const QString &, const QString &, TextCallback done) override {
        done(TextResult::success(QStringLiteral("La presión arterial es normal y el paciente "
                                                "puede volver a casa mañana por la tarde.")));
    }
    void setTokenProvider(TokenProvider) override {}
};

// Loaders and popups keep their items in the visual tree, not always in the object tree.
QQuickItem *findVisual(QQuickItem *root, const QString &name) {
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findVisual(child, name))
            return found;
    }
    return nullptr;
}

class SheetsWorkspace {
public:
    SheetsWorkspace() {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&m_engine,
                                QUrl::fromLocalFile(qEnvironmentVariable("LEXAVO_TEST_DATA") +
                                                    QStringLiteral("/sheets_workspace.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window) {
            for (const QQmlError &error : component.errors())
                errors += error.toString() + u'\n';
            return;
        }
        content = m_window->findChild<QObject *>(QStringLiteral("workspace"));
        // Clicks land where the user would see things only once the sidebar has slid in.
        if (QTest::qWaitForWindowExposed(m_window.get()))
            QTest::qWait(300);
    }

    QQuickWindow *window() const { return m_window.get(); }
    TranscriptionViewModel *viewModel() const {
        return content->property("viewModel").value<TranscriptionViewModel *>();
    }
    SessionSettings *settings() const { return viewModel()->settings(); }
    /// Also finds items inside popups, which live in the window's overlay.
    QQuickItem *item(const QString &name) const {
        if (auto *found = m_window->findChild<QQuickItem *>(name))
            return found;
        return findVisual(m_window->contentItem(), name);
    }
    QString text(const QString &name) const {
        QQuickItem *found = item(name);
        return found ? found->property("text").toString() : QString();
    }
    void set(const char *flag, bool value) { content->setProperty(flag, value); }
    bool flag(const char *name) const { return content->property(name).toBool(); }
    QImage grab() {
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return {};
        QTest::qWait(300); // the open animations take 180 ms
        return m_window->grabWindow();
    }

    QObject *content = nullptr;
    QString errors;

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

QPoint sceneCenter(QQuickItem *item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QPoint scenePoint(QQuickItem *item, qreal x, qreal y) {
    return item->mapToScene(QPointF(x, y)).toPoint();
}

void click(QQuickWindow *window, QQuickItem *item) {
    QVERIFY(item);
    QTest::mouseClick(window, Qt::LeftButton, {}, sceneCenter(item));
}

void type(QQuickWindow *window, const QString &text) {
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The colour `expected` within a little slack for blending and anti-aliasing.
void checkPixel(const QImage &image, QPoint at, QColor expected, const char *what) {
    const QColor actual = image.pixelColor(at);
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
    for (QQuickItem *item : items + QList<QQuickItem *>{root}) {
        const bool control = item->inherits("QQuickAbstractButton") ||
                             item->inherits("QQuickTextField") || item->inherits("QQuickTextArea");
        if (!control || !item->isVisible())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(QStringLiteral("%1 %2 in %3")
                               .arg(QLatin1String(item->metaObject()->className()),
                                    item->objectName(), root->objectName()));
    }
    return unnamed;
}

} // namespace

class TstSheetsView : public QObject {
    Q_OBJECT
    MemoryPreferenceStore m_store;
    QDir m_shots;
    QTemporaryDir m_config;

    void shoot(SheetsWorkspace &ws, const QString &name, bool dark, QImage *image = nullptr) {
        const QImage shot = ws.grab();
        QVERIFY(!shot.isNull());
        const QString file =
            name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"));
        QVERIFY(shot.save(m_shots.filePath(file)));
        if (image)
            *image = shot.convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase() {
        // The support contacts come from the deployment configuration, as in the application.
        QFile json(m_config.filePath(QStringLiteral("deployment.json")));
        QVERIFY(json.open(QIODevice::WriteOnly));
        const QJsonObject support{{"phone", "tel:+15550100"},
                                  {"bookingPage", "https://book.example/lexavo"},
                                  {"communityChat", "https://chat.example/invite"},
                                  {"email", "help@lexavo.example"}};
        json.write(QJsonDocument(QJsonObject{{"support", support}}).toJson());
        json.close();
        qputenv("LEXAVO_DEPLOYMENT_CONFIG", json.fileName().toUtf8());

        WorkspaceHarness::prepare(&m_store, Timing{}.scaledDown(20));
        TranscriptionViewModel::setServicesFactory([this] {
            SessionServices services;
            services.store = &m_store;
            services.timing = Timing{}.scaledDown(20);
            services.translator = std::make_unique<FixedTranslator>();
            return services;
        });
        m_shots = QDir(QCoreApplication::applicationDirPath());
        m_shots.mkpath(QStringLiteral("screenshots"));
        m_shots.cd(QStringLiteral("screenshots"));
    }

    void init() { m_store = MemoryPreferenceStore(); }

    void contextSheetClosesWithoutSaving_data() {
        QTest::addColumn<QString>("closer");
        QTest::newRow("Cancel") << "contextCancelButton";
        QTest::newRow("close button") << "contextCloseButton";
        QTest::newRow("backdrop") << "sheetBackdrop";
        // The backdrop covers the toolbar too: the press closes the sheet, not the sidebar.
        QTest::newRow("backdrop over the toolbar") << "sidebarToggle";
    }

    void contextSheetClosesWithoutSaving() {
        QFETCH(QString, closer);
        SheetsWorkspace ws;
        QVERIFY2(ws.window(), qPrintable(ws.errors));
        ws.settings()->setCustomContext(QStringLiteral("stents"));
        ws.set("showContextSheet", true);
        QTRY_VERIFY(ws.item(QStringLiteral("contextEditor")));
        QQuickItem *editor = ws.item(QStringLiteral("contextEditor"));
        QCOMPARE(editor->property("text").toString(), QStringLiteral("stents"));
        const int writes = m_store.writeCount();

        editor->findChild<QQuickItem *>(QStringLiteral("editorArea"))->forceActiveFocus();
        QTest::keyClick(ws.window(), Qt::Key_End);
        type(ws.window(), QStringLiteral(" xanax"));
        QCOMPARE(editor->property("text").toString(), QStringLiteral("stents xanax"));
        if (closer == QLatin1String("sheetBackdrop"))
            QTest::mouseClick(ws.window(), Qt::LeftButton, {},
                              QPoint(640, ws.window()->height() - 8));
        else
            click(ws.window(), ws.item(closer));
        QTRY_VERIFY(!ws.flag("showContextSheet"));
        QCOMPARE(ws.settings()->customContext(), QStringLiteral("stents"));
        QCOMPARE(m_store.writeCount(), writes);

        ws.set("showContextSheet", true); // shown again: the stored text, not the draft
        QTRY_COMPARE(ws.text(QStringLiteral("contextEditor")), QStringLiteral("stents"));
    }

    void contextPasteIsCutAndSaved() {
        SheetsWorkspace ws;
        QVERIFY2(ws.window(), qPrintable(ws.errors));
        ws.set("showContextSheet", true);
        QTRY_VERIFY(ws.item(QStringLiteral("contextEditor")));
        QGuiApplication::clipboard()->setText(QString(350, u'a'));
        QQuickItem *area = ws.item(QStringLiteral("contextEditor"))
                               ->findChild<QQuickItem *>(QStringLiteral("editorArea"));
        area->forceActiveFocus();
        QTest::keyClick(ws.window(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(ws.text(QStringLiteral("contextEditor")), QString(300, u'a'));
        // What the editor shows is what will be saved, also when a full draft gets one more key.
        QCOMPARE(area->property("text").toString(), QString(300, u'a'));
        QCOMPARE(area->property("cursorPosition").toInt(), 300); // still after the pasted text
        QTest::keyClick(ws.window(), Qt::Key_B);
        QCOMPARE(area->property("text").toString(), QString(300, u'a'));
        QQuickItem *counter = ws.item(QStringLiteral("contextCounter"));
        QCOMPARE(counter->property("text").toString(), QStringLiteral("300/300"));
        QCOMPARE(counter->property("color").value<QColor>(),
                 Theme::role(Theme::Role::TextSecondary, false));
        click(ws.window(), ws.item(QStringLiteral("contextSaveButton")));
        QTRY_VERIFY(!ws.flag("showContextSheet"));
        QCOMPARE(ws.settings()->customContext(), QString(300, u'a'));
    }

    void supportCopiesTheAddress() {
        SheetsWorkspace ws;
        QVERIFY2(ws.window(), qPrintable(ws.errors));
        QTRY_VERIFY(ws.item(QStringLiteral("supportRow")));
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        click(ws.window(), ws.item(QStringLiteral("supportRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("supportEntry3")) &&
                    ws.item(QStringLiteral("supportEntry3"))->isVisible());
        click(ws.window(), ws.item(QStringLiteral("supportEntry3")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("help@lexavo.example"));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
        QTRY_VERIFY(!ws.item(QStringLiteral("supportRow"))->property("isHighlighted").toBool());
    }

    void choosingAModelClosesItsPopover() {
        SheetsWorkspace ws;
        QVERIFY2(ws.window(), qPrintable(ws.errors));
        QTRY_VERIFY(ws.item(QStringLiteral("modelRow")));
        click(ws.window(), ws.item(QStringLiteral("modelRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("choice_zephra25")) &&
                    ws.item(QStringLiteral("choice_zephra25"))->isVisible());
        QVERIFY(ws.item(QStringLiteral("modelRow"))->property("isHighlighted").toBool());
        click(ws.window(), ws.item(QStringLiteral("choice_zephra25")));
        QCOMPARE(ws.settings()->model(), SttModel::Zephra25);
        QTRY_VERIFY(!ws.item(QStringLiteral("modelRow"))->property("isHighlighted").toBool());
    }

    void notesAreStoredAsTyped() {
        SheetsWorkspace ws;
        QVERIFY2(ws.window(), qPrintable(ws.errors));
        QTRY_VERIFY(ws.item(QStringLiteral("notesRow")));
        click(ws.window(), ws.item(QStringLiteral("notesRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("notesEditor")));
        QCOMPARE(m_store.value(SessionSettings::showNotepadKey), QJsonValue(true));
        ws.item(QStringLiteral("notesEditor"))->forceActiveFocus();
        type(ws.window(), QStringLiteral("bp ok"));
        QTest::keyClick(ws.window(), Qt::Key_Return); // a line break, nothing else
        QCOMPARE(m_store.value(SessionSettings::notepadTextKey).toString(),
                 QStringLiteral("bp ok\n"));
        QVERIFY(!ws.item(QStringLiteral("notesPlaceholder"))->isVisible());
        click(ws.window(), ws.item(QStringLiteral("notepad"))
                               ->findChild<QQuickItem *>(QStringLiteral("paneClearButton")));
        QCOMPARE(m_store.value(SessionSettings::notepadTextKey).toString(), QString());
        QVERIFY(ws.item(QStringLiteral("notesPlaceholder"))->isVisible());
    }

    void dictionaryTranslateButton() {
        SheetsWorkspace ws;
        QVERIFY2(ws.window(), qPrintable(ws.errors));
        ws.settings()->setTranscriptionLanguages({});
        ws.set("showDictionarySheet", true);
        QVERIFY(ws.viewModel()->showDictionarySheet()); // one flag, kept by the view model
        QTRY_VERIFY(ws.item(QStringLiteral("translateButton")));
        QQuickItem *translate = ws.item(QStringLiteral("translateButton"));
        QCOMPARE(ws.item(QStringLiteral("sourceLanguageLabel"))->property("text"), QVariant("RU"));
        ws.viewModel()->setDictionaryText(QStringLiteral("  \n "));
        QVERIFY(!translate->isEnabled());
        ws.viewModel()->setDictionaryText(QStringLiteral("presión"));
        QVERIFY(translate->isEnabled());
        click(ws.window(), translate);
        QTRY_VERIFY(ws.item(QStringLiteral("resultArea"))->isVisible());
        QVERIFY(!ws.item(QStringLiteral("emptyResult"))->isVisible());
    }

    void everyControlHasAName() {
        SheetsWorkspace ws;
        QVERIFY2(ws.window(), qPrintable(ws.errors));
        ws.set("showDictionarySheet", true);
        ws.settings()->setShowNotepad(true);
        ws.set("showContextSheet", true);
        ws.set("showLanguagePicker", true);
        ws.set("showTranslationLanguagePicker", true);
        QTRY_VERIFY(ws.item(QStringLiteral("supportRow")));
        click(ws.window(), ws.item(QStringLiteral("supportRow")));
        QTRY_VERIFY(ws.item(QStringLiteral("supportEntry4")));
        QStringList unnamed;
        for (const char *name : {"sidebar", "transcriptionPicker", "translationPicker",
                                 "contextSheet", "notepad", "dictionary", "supportContent"}) {
            QTRY_VERIFY2(ws.item(QString::fromLatin1(name)), name);
            QQuickItem *root = ws.item(QString::fromLatin1(name));
            unnamed += unnamedControls(root);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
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
        SheetsWorkspace ws;
        QVERIFY2(ws.window(), qPrintable(ws.errors));
        ws.settings()->setPreferredColorSchemeCode(dark ? 2 : 1);
        const auto role = [dark](Theme::Role r) { return Theme::role(r, dark); };
        QTRY_VERIFY(ws.item(QStringLiteral("modelRow")));
        QImage image;

        // Sidebar with each popover open in turn.
        for (const char *row : {"modelRow", "contextRow", "textSizeRow", "supportRow"}) {
            click(ws.window(), ws.item(QString::fromLatin1(row)));
            shoot(ws, QStringLiteral("sidebar-%1").arg(QLatin1String(row)), dark, &image);
            QQuickItem *open = ws.item(QString::fromLatin1(row));
            checkPixel(image, scenePoint(open, 4, open->height() / 2), role(Theme::Role::Accent),
                       "highlighted row");
            QTest::keyClick(ws.window(), Qt::Key_Escape);
            QTRY_VERIFY(!open->property("isHighlighted").toBool());
        }
        QQuickItem *mic = ws.item(QStringLiteral("audio_mic"));
        checkPixel(image, scenePoint(mic, 4, mic->height() / 2), role(Theme::Role::Accent),
                   "audio row");
        // A plain row is clear: the sidebar's own gradient shows through it.
        QQuickItem *system = ws.item(QStringLiteral("audio_system"));
        const QPoint inRow = scenePoint(system, 4, system->height() / 2);
        checkPixel(image, inRow, image.pixelColor(inRow - QPoint(8, 0)), "plain row");

        // Notes and dictionary panes, the dictionary with a result.
        ws.settings()->setNotepadText(
            QStringLiteral("Follow-up in two weeks.\nAsk about the stents."));
        ws.settings()->setShowNotepad(true);
        ws.set("showDictionarySheet", true);
        QTRY_VERIFY(ws.item(QStringLiteral("translateButton")));
        ws.viewModel()->setDictionaryText(QStringLiteral("Blood pressure is normal."));
        ws.viewModel()->translateDictionaryText();
        shoot(ws, QStringLiteral("panes"), dark, &image);
        QQuickItem *notes = ws.item(QStringLiteral("notepad"));
        checkPixel(
            image, scenePoint(notes, notes->width() - 60, 100),
            over(role(Theme::Role::Surface), dark ? 0.96 : 0.98, role(Theme::Role::Background)),
            "notes pane");
        ws.settings()->setShowNotepad(false);
        ws.set("showDictionarySheet", false);

        // The context sheet over the dimmed workspace.
        ws.set("showContextSheet", true);
        QTRY_VERIFY(ws.item(QStringLiteral("contextSaveButton")));
        shoot(ws, QStringLiteral("context-sheet"), dark, &image);
        QQuickItem *save = ws.item(QStringLiteral("contextSaveButton"));
        checkPixel(image, scenePoint(save, save->width() / 2, 3), role(Theme::Role::Accent),
                   "Save");
        QQuickItem *card = ws.item(QStringLiteral("sheetCard"));
        checkPixel(image, scenePoint(card, card->width() - 6, card->height() / 2),
                   role(Theme::Role::Surface), "card");
        checkPixel(image, QPoint(2, 400), over(Qt::black, 0.32, role(Theme::Role::Background)),
                   "backdrop");
        ws.set("showContextSheet", false);

        // Both pickers with a search.
        for (const char *picker : {"transcription", "translation"}) {
            const bool transcription = QLatin1String(picker) == QLatin1String("transcription");
            ws.set(transcription ? "showLanguagePicker" : "showTranslationLanguagePicker", true);
            const QString name = QLatin1String(picker) + QStringLiteral("Picker");
            QTRY_VERIFY(ws.item(name));
            QQuickItem *search =
                ws.item(name)->findChild<QQuickItem *>(QStringLiteral("languageSearch"));
            search->setProperty("text", QStringLiteral("s"));
            shoot(ws, QStringLiteral("picker-%1").arg(QLatin1String(picker)), dark, &image);
            QQuickItem *confirm =
                ws.item(name)->findChild<QQuickItem *>(QStringLiteral("pickerConfirmButton"));
            checkPixel(image, scenePoint(confirm, confirm->width() / 2, 3),
                       role(Theme::Role::Accent), "Confirm");
            ws.set(transcription ? "showLanguagePicker" : "showTranslationLanguagePicker", false);
            QTest::qWait(250);
        }
    }
};

// Pictures need an OpenGL renderer, which here means an X server: a private Xvfb is started
// unless a display is given.
int main(int argc, char **argv) {
    QProcess xvfb;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        xvfb.setProgram(QStringLiteral("Xvfb"));
        xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                           QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
        xvfb.start();
        if (xvfb.waitForStarted(3000) && xvfb.waitForReadyRead(5000)) {
            qputenv("DISPLAY", ":" + xvfb.readLine().trimmed());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    } else {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    int status = 0;
    {
        QGuiApplication app(argc, argv);
        TstSheetsView test;
        status = QTest::qExec(&test, argc, argv);
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(3000);
    }
    return status;
}

#include "tst_sheets_view.moc"
