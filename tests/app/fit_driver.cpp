// Loaded into the real `lexavo` executable (LD_PRELOAD) by the interface fit test. It opens
// each surface through its real control and walks the visible text items of every window:
// for each it notes whether its text is wider or taller than its box without eliding, sticks
// out of the item it sits in, is cut short, has a tooltip nearby, and whether any character
// has no glyph in any font (it would show as a box). It writes what it found, with every QML
// warning, to the JSON file LEXAVO_FIT_REPORT, and pictures of some surfaces to
// LEXAVO_FIT_PICTURES.
//
// LEXAVO_FIT_PSEUDO=long or =cjk puts a stand-in translation under every text: longer words
// than German's, or CJK characters; the real catalogues (if any) still come first.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <climits>

namespace {

// Drives the running app from inside its own process and writes a JSON report of the texts it
// finds. A startup hook installs the message recorder and, when asked, the made-up translator,
// then queues a job for the event loop that waits for a window and chooses between the workspace
// run and the sign-in run. The Driver opens surfaces by mouse and key, and its Walker collects
// text measurements under each surface's name. The globals here are filled by callbacks during the
// run and read once at the end by finish(), which also ends the app. Nothing is judged here: the
// run goes on past problems, and the test that reads the report decides.
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;
// Results of PseudoTranslator::translate(). The test reads them to tell interface texts from other
// content, since a text cut short without a tooltip counts only if it is one of these or a
// catalogue translation.
QSet<QString> g_pseudoTexts;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    const QLatin1String category(context.category ? context.category : "");
    // A category alone is not enough: a script error can arrive under another category, so the
    // message text is searched too. "Error:" catches both "TypeError:" and "ReferenceError:".
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (category == QLatin1String("qml") || category == QLatin1String("js") ||
         category.startsWith(QLatin1String("qt.qml")) || message.contains(QLatin1String(".qml:")) ||
         message.contains(QLatin1String("Error:")) ||
         message.contains(QLatin1String("Binding loop"))))
        g_warnings.append(message);
    // Recorded or not, the message still goes to the earlier handler, so the app's output stays
    // complete for the test to quote when a run fails.
    if (g_previous)
        g_previous(type, context, message);
}

// A translation for every text, made up from the English: each word stretched by half again
// with German letters ("long"), or turned into CJK characters, two letters to one ("cjk").
// Placeholders, markup and entities stay as they are.
class PseudoTranslator : public QTranslator {
public:
    explicit PseudoTranslator(bool cjk)
        : m_cjk(cjk) {}

    // With no catalogue file loaded the base class would report itself empty, and Qt would then
    // not announce the translator with a LanguageChange event.
    bool isEmpty() const override { return false; }

    QString translate(const char *, const char *source, const char *, int) const override {
        // The order of the alternatives matters: placeholders, tags and entities are tried before
        // plain words, so the "n" of "%n" or the "amp" of "&amp;" is not stretched as a word.
        static const QRegularExpression pieces(
            QStringLiteral("(%L?[0-9n]+|<[^>]*>|&[a-z#0-9]+;|[A-Za-z]+)"));
        const QString text = QString::fromUtf8(source);
        QString result;
        qsizetype at = 0;
        // Text between matches is copied unchanged and `at` marks how far the copy has come. In
        // the long form "%1 files" keeps "%1" and the space, and "files" becomes "filesföl".
        for (const QRegularExpressionMatch &match : pieces.globalMatch(text)) {
            result += text.mid(at, match.capturedStart() - at);
            const QString piece = match.captured();
            // Of the four kinds of piece only a word starts with a letter; the others start with
            // %, < or &.
            result += piece.front().isLetter() ? stretched(piece) : piece;
            at = match.capturedEnd();
        }
        result += text.mid(at);
        // Stored before any placeholder is filled in, so a text with %1 is listed with the %1
        // still in it.
        g_pseudoTexts.insert(result);
        return result;
    }

private:
    // The result depends on the word alone, so a text looks the same in each run. The word must
    // not be empty, which the pattern's + guarantees.
    QString stretched(const QString &word) const {
        if (m_cjk) {
            static const QString glyphs = QStringLiteral("設定言語翻訳音声認識表示文字会議辞書履歴"
                                                         "開始停止保存削除検索");
            QString out;
            // The index steps by two, so an odd last letter still gives a character: four letters
            // make two, five make three. For "Save", S is 83 and 83 % 30 picks 止; v is 118, and
            // (118 + 2) % 30 picks 設.
            for (qsizetype i = 0; i < word.size(); i += 2)
                out += glyphs.at((word.at(i).unicode() + i) % glyphs.size());
            return out;
        }
        QString out = word;
        static const QString umlauts = QStringLiteral("äöüß");
        // Rounds the added half up, so even one letter grows: "A" becomes "Aa". The second added
        // letter, and each third one after it, is an umlaut or ß; the others repeat the word from
        // its start, so "Save" becomes "Savesö".
        for (qsizetype i = 0; i < (word.size() + 1) / 2; ++i)
            out += i % 3 == 1 ? umlauts.at(i % umlauts.size()) : word.at(i % word.size()).toLower();
        return out;
    }

    bool m_cjk;
};

// The faces that draw `text` in `font`, fallbacks included; "" stands for a glyph none has.
QStringList facesDrawing(const QString &text, const QFont &font) {
    QString plain = text;
    // QTextLayout takes plain text and would shape the tags as visible characters, adding faces
    // the item does not use.
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    plain.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QTextLayout layout(plain, font);
    layout.beginLayout();
    // Glyph runs exist only for text that has been put into lines, so lines are created until none
    // is left.
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (!faces.contains(run.rawFont().familyName()))
            faces.append(run.rawFont().familyName());
        // Glyph index 0 is the font's "missing glyph". The empty name added for it is what note()
        // turns into missingGlyph.
        if (run.glyphIndexes().contains(0u) && !faces.contains(QString()))
            faces.append(QString());
    }
    return faces;
}

// Looks at the item and up to four ancestors, as a tooltip usually belongs to the control around a
// label. It goes through QObject children, not child items, because a tooltip object need not be
// an item. It need not be showing, but it must have text.
bool hasTooltipNear(QQuickItem *item) {
    for (int level = 0; item && level < 5; ++level, item = item->parentItem()) {
        for (QObject *child : item->children()) {
            const QByteArray name = child->metaObject()->className();
            if (name.contains("ToolTip") && !child->property("text").toString().isEmpty())
                return true;
        }
    }
    return false;
}

class Walker {
public:
    // Surface name to an object whose "texts" array holds the entries made by note().
    QJsonObject surfaces;

    void walk(const QString &surface, QQuickWindow *window) {
        QJsonArray found;
        visit(window->contentItem(), found);
        // One surface name can be walked several times, as "sidebar popovers" is, so new entries
        // are added to those already there. The JSON values are copies, hence the inserts back at
        // the end.
        QJsonObject entry = surfaces.value(surface).toObject();
        QJsonArray texts = entry.value(QStringLiteral("texts")).toArray();
        for (const QJsonValue &value : std::as_const(found))
            texts.append(value);
        entry.insert(QStringLiteral("texts"), texts);
        surfaces.insert(surface, entry);
    }

private:
    void visit(QQuickItem *item, QJsonArray &found) {
        // Stops the whole branch: children of a hidden or faded-out item are not seen either, even
        // if their own opacity is 1.
        if (!item->isVisible() || item->opacity() <= 0.01)
            return;
        // Also true for types derived from Text, such as Label; text input fields are not
        // included.
        if (item->inherits("QQuickText"))
            note(item, found);
        for (QQuickItem *child : item->childItems())
            visit(child, found);
    }

    void note(QQuickItem *item, QJsonArray &found) {
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty() || item->width() <= 0)
            return;
        // Each item once, on the first surface that shows it.
        const QString key = QString::number(quintptr(item)) + text;
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);

        const double contentWidth = item->property("contentWidth").toDouble();
        const double contentHeight = item->property("contentHeight").toDouble();
        const bool elides = item->property("elide").toInt() != Qt::ElideNone;
        // One pixel of slack absorbs rounding: in a box 100 wide, a text of 101 passes and one of
        // 101.5 does not.
        const bool wider = !elides && contentWidth > item->width() + 1;
        // Only texts without a line limit count here; with a limit, the surplus lines are dropped
        // and show up as "truncated" instead.
        const bool taller = item->height() > 0 && contentHeight > item->height() + 1 &&
                            item->property("maximumLineCount").toInt() == INT_MAX;
        // The painted text in the item it sits in, where that has a size of its own.
        bool outside = false;
        if (QQuickItem *parent = item->parentItem(); parent && parent->width() > 0) {
            // Tests where the glyphs are, not the box. A right-aligned text 40 wide, in an item
            // 100 wide at x = 10, is painted from 70 to 110, which sticks out of a parent 105
            // wide. Only the horizontal extent is compared, so the height of 1 is a dummy. Text
            // wider than its own item is left to `wider`.
            const double shown = std::min(contentWidth, item->width());
            const int alignment = item->property("effectiveHorizontalAlignment").toInt();
            double left = 0;
            if (alignment & Qt::AlignRight)
                left = item->width() - shown;
            else if (alignment & Qt::AlignHCenter)
                left = (item->width() - shown) / 2;
            const QRectF painted = item->mapRectToItem(parent, QRectF(left, 0, shown, 1));
            outside = painted.left() < -1 || painted.right() > parent->width() + 1;
        }
        // Where nothing clips it, the text must also lie inside the window.
        bool clipped = false;
        // A clipping ancestor, such as a scrolling list, may rightly hold text beyond the window's
        // edge, so such items skip the window test.
        for (QQuickItem *at = item->parentItem(); at && !clipped; at = at->parentItem())
            clipped = at->clip();
        bool offWindow = false;
        if (!clipped && item->window()) {
            const QRectF inScene = item->mapRectToScene(
                QRectF(0, 0, std::min(contentWidth, item->width()),
                       std::min(contentHeight, std::max(item->height(), 1.0))));
            const QRectF window(QPointF(0, 0), item->window()->size());
            offWindow = !window.adjusted(-1, -1, 1, 1).contains(inScene);
        }
        const QStringList faces = facesDrawing(text, item->property("font").value<QFont>());
        QString path;
        // Names run from the item outwards, as "inner < outer", and unnamed items are passed over.
        // The length is checked before each step, so the last name may carry the path past 120
        // characters.
        for (QQuickItem *at = item; at && path.size() < 120; at = at->parentItem()) {
            if (!at->objectName().isEmpty())
                path += (path.isEmpty() ? QString() : QStringLiteral(" < ")) + at->objectName();
        }
        // The test reads these keys by name, and a missing one counts as false or empty there, so
        // a key must be renamed in both places.
        found.append(QJsonObject{
            {QStringLiteral("text"), text},
            {QStringLiteral("where"), path},
            {QStringLiteral("wider"), wider},
            {QStringLiteral("taller"), taller},
            {QStringLiteral("outside"), outside},
            {QStringLiteral("offWindow"), offWindow},
            {QStringLiteral("truncated"), item->property("truncated").toBool()},
            {QStringLiteral("tooltip"), hasTooltipNear(item)},
            {QStringLiteral("missingGlyph"), faces.contains(QString())},
            {QStringLiteral("faces"), QJsonArray::fromStringList(faces)},
            {QStringLiteral("contentWidth"), contentWidth},
            {QStringLiteral("width"), item->width()},
        });
    }

    QSet<QString> m_seen;
};

class Driver {
public:
    explicit Driver(QQuickWindow *window)
        : m_window(window) {}

    Walker walker;
    QStringList problems;

    // findChildren() follows QObject ownership and find() follows the visual tree; an item may be
    // reachable by only one of them. Where several items share a name, the first visible one is
    // taken.
    QQuickItem *item(const QString &name) const {
        for (QQuickItem *candidate : m_window->findChildren<QQuickItem *>(name)) {
            if (candidate->isVisible())
                return candidate;
        }
        return find(m_window->contentItem(), name);
    }

    // Looks the item up afresh at each poll while events keep running, so items created or
    // destroyed meanwhile are noticed. A timeout is recorded as a problem, which fails the test
    // later, but the run goes on.
    bool waitFor(const QString &name, bool present = true) {
        if (QTest::qWaitFor([&] { return (item(name) != nullptr) == present; }, 3000))
            return true;
        problems.append(name + (present ? QStringLiteral(" did not appear")
                                        : QStringLiteral(" did not go away")));
        return false;
    }

    // True means only that the click was sent to the item's centre, not that it had an effect;
    // callers that need a surface wait for it themselves. Whatever lies on top at that point
    // receives the click.
    bool click(const QString &name) {
        if (!waitFor(name))
            return false;
        QQuickItem *target = item(name);
        QTest::mouseClick(
            m_window, Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QTest::qWait(350); // open and close animations
        return true;
    }

    void escape() {
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::qWait(350);
    }

    // Other visible Quick windows are walked under the same name, which is how the caption
    // overlay, a window of its own, gets measured. The picture shows the main window only.
    void look(const QString &surface, const QString &picture = {}) {
        walker.walk(surface, m_window);
        for (QWindow *other : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(other);
            if (quick && quick != m_window && quick->isVisible())
                walker.walk(surface, quick);
        }
        const QString folder = qEnvironmentVariable("LEXAVO_FIT_PICTURES");
        if (!picture.isEmpty() && !folder.isEmpty()) {
            QDir().mkpath(folder);
            m_window->grabWindow().save(folder + u'/' + picture + QStringLiteral(".png"));
        }
    }

    // Opens a surface with its control, looks at it, and closes it with `close` (a control,
    // or Escape).
    void visit(const QString &surface, const QString &control, const QString &shown,
               const QString &close = {}, const QString &picture = {}) {
        // If opening fails, nothing is measured or closed; waitFor() has already recorded why. An
        // empty `shown` skips the check that something appeared.
        if (!click(control) || (!shown.isEmpty() && !waitFor(shown)))
            return;
        look(surface, picture);
        if (close.isEmpty())
            escape();
        else
            click(close);
    }

    void runWorkspace() {
        QTest::qWait(1500); // a few lines of the demo
        look(QStringLiteral("workspace"), QStringLiteral("workspace"));
        for (const char *row : {"modelRow", "contextRow", "textSizeRow", "supportRow"})
            visit(QStringLiteral("sidebar popovers"), QString::fromLatin1(row), {});
        visit(QStringLiteral("sidebar popovers"), QStringLiteral("languageRow"), {}, {},
              QStringLiteral("language-popover"));
        // A language other than the one shown: the list says it comes with the next start.
        if (click(QStringLiteral("languageRow")) && click(QStringLiteral("language_fr")) &&
            waitFor(QStringLiteral("languageNote"))) {
            look(QStringLiteral("sidebar popovers"), QStringLiteral("language-chosen"));
            // Takes the choice of French back while the list is still open.
            click(QStringLiteral("language_system"));
            escape();
        }
        visit(QStringLiteral("toolbar popovers"), QStringLiteral("modelButton"), {});
        visit(QStringLiteral("toolbar popovers"), QStringLiteral("contextButton"), {});
        visit(QStringLiteral("context sheet"), QStringLiteral("contextSheetRow"),
              QStringLiteral("contextSheet"), {}, QStringLiteral("workspace-sheet"));
        visit(QStringLiteral("language pickers"), QStringLiteral("languageChip0"),
              QStringLiteral("transcriptionPicker"), QStringLiteral("pickerCancelButton"));
        visit(QStringLiteral("language pickers"), QStringLiteral("translationLanguageChip"),
              QStringLiteral("translationPicker"), QStringLiteral("pickerCloseButton"));
        // Opened by a key, not a control, so visit() does not fit and the pause for the animation
        // is made here.
        QTest::keyClick(m_window, Qt::Key_F1);
        if (waitFor(QStringLiteral("shortcutsSheet"))) {
            QTest::qWait(350);
            look(QStringLiteral("shortcuts sheet"));
            click(QStringLiteral("shortcutsCloseButton"));
        }
        // The same row opens and closes its pane.
        visit(QStringLiteral("panes"), QStringLiteral("notesRow"), QStringLiteral("notepad"),
              QStringLiteral("notesRow"));
        visit(QStringLiteral("panes"), QStringLiteral("dictionaryRow"),
              QStringLiteral("dictionary"), QStringLiteral("dictionaryRow"));
        click(QStringLiteral("overlayToggle"));
        QTest::qWait(1000);
        look(QStringLiteral("caption overlay"));
        click(QStringLiteral("overlayToggle"));
        m_window->requestActivate();
        // The session is stopped before the history opens, so that there is a kept session to
        // show. The list and the session view are both filed under "history".
        click(QStringLiteral("stopControl"));
        click(QStringLiteral("historyRow"));
        if (waitFor(QStringLiteral("historyPane")))
            look(QStringLiteral("history"));
        click(QStringLiteral("historySessionRow"));
        if (waitFor(QStringLiteral("historySessionView")))
            look(QStringLiteral("history"));
        // Opens the confirmation and cancels it, so the session is not deleted.
        visit(QStringLiteral("history"), QStringLiteral("deleteSessionButton"),
              QStringLiteral("historyConfirmation"), QStringLiteral("cancelDeletionButton"));
    }

    void runSignIn() {
        QTest::qWait(800);
        look(QStringLiteral("sign-in"), QStringLiteral("sign-in"));
    }

private:
    static QQuickItem *find(QQuickItem *root, const QString &name) {
        if (root->objectName() == name && root->isVisible())
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    QQuickWindow *m_window;
};

// `driver` is null when no known window showed; the report then has no "surfaces", and the test
// says the surface was not reached.
void finish(const Driver *driver, const QStringList &problems) {
    QJsonObject report{{QStringLiteral("warnings"), QJsonArray::fromStringList(g_warnings)},
                       {QStringLiteral("problems"), QJsonArray::fromStringList(problems)}};
    if (driver)
        report.insert(QStringLiteral("surfaces"), driver->walker.surfaces);
    report.insert(QStringLiteral("pseudoTexts"), QJsonArray::fromStringList(QStringList(
                                                     g_pseudoTexts.begin(), g_pseudoTexts.end())));
    QFile file(qEnvironmentVariable("LEXAVO_FIT_REPORT"));
    // If the file cannot be opened, the test finds an empty report and fails with the app's
    // output.
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(report).toJson());
    // Exits with 0 even when problems were found: they are in the report, and any other code tells
    // the test that the app itself failed.
    QCoreApplication::exit(0);
}

void startDriver() {
    g_previous = qInstallMessageHandler(recordMessage);
    const QString pseudo = qEnvironmentVariable("LEXAVO_FIT_PSEUDO");
    // Any value but "cjk" gives the long form. The translator is static because Qt keeps only a
    // pointer to it, and it must outlive this function.
    if (!pseudo.isEmpty()) {
        // Installed before the app's own catalogues, so it is asked last.
        static PseudoTranslator translator(pseudo == QLatin1String("cjk"));
        QCoreApplication::installTranslator(&translator);
    }
    // The hook runs while the application object is still being built; the zero timer puts the
    // rest off until the event loop runs and the app can create its windows.
    QTimer::singleShot(0, [] {
        QQuickWindow *window = nullptr;
        bool workspace = false;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
                    auto *quick = qobject_cast<QQuickWindow *>(candidate);
                    if (!quick || !quick->isExposed())
                        continue;
                    // Also decides which run follows: a window with only the sign-in card leaves
                    // `workspace` false.
                    workspace = quick->findChild<QObject *>(QStringLiteral("workspace"));
                    if (workspace || quick->findChild<QObject *>(QStringLiteral("signInCard"))) {
                        window = quick;
                        return true;
                    }
                }
                return false;
            },
            20000);
        if (!shown) {
            finish(nullptr, {QStringLiteral("neither the workspace nor the sign-in showed")});
            return;
        }
        QTest::qWait(500);
        // Lives on the stack of this callback, so finish() must take the surfaces from it before
        // the callback returns.
        Driver driver(window);
        if (workspace)
            driver.runWorkspace();
        else
            driver.runSignIn();
        finish(&driver, driver.problems);
    });
}

} // namespace

// Registers the hook when the library is loaded, before main(), so the app needs no code of its
// own to start the driver.
Q_COREAPP_STARTUP_FUNCTION(startDriver)
