// Loaded into the real `lexavo` executable (LD_PRELOAD) by the app smoke test: once the
// workspace shows, it opens every surface through its real control and closes it again, the
// way a user would, and ends the app with a failure if anything QML printed a warning, a
// TypeError or a binding loop on the way, or if a surface did not open or close.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

QStringList g_problems;
QtMessageHandler g_previous = nullptr;

bool isQmlProblem(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    const QLatin1String category(context.category ? context.category : "");
    return category == QLatin1String("qml") || category == QLatin1String("js") ||
           category.startsWith(QLatin1String("qt.qml")) ||
           message.contains(QLatin1String(".qml:")) ||
           message.contains(QLatin1String("TypeError")) ||
           message.contains(QLatin1String("ReferenceError")) ||
           message.contains(QLatin1String("Binding loop"));
}

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (isQmlProblem(type, context, message))
        g_problems.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

QQuickItem *findVisual(QQuickItem *root, const QString &name) {
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findVisual(child, name))
            return found;
    }
    return nullptr;
}

class Driver {
public:
    explicit Driver(QQuickWindow *window)
        : m_window(window) {}

    QQuickItem *item(const QString &name) const {
        for (QQuickItem *candidate : m_window->findChildren<QQuickItem *>(name)) {
            if (candidate->isVisible())
                return candidate;
        }
        return findVisual(m_window->contentItem(), name);
    }

    bool waitFor(const QString &name, bool present = true) {
        if (QTest::qWaitFor([&] { return (item(name) != nullptr) == present; }, 3000))
            return true;
        fail(QStringLiteral("%1 did not %2")
                 .arg(name, present ? QLatin1String("appear") : QLatin1String("go away")));
        return false;
    }

    bool click(const QString &name) {
        if (!waitFor(name))
            return false;
        QQuickItem *target = item(name);
        const QPointF centre(target->width() / 2, target->height() / 2);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, target->mapToScene(centre).toPoint());
        QTest::qWait(250); // open and close animations
        return true;
    }

    void escape() {
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTest::qWait(250);
    }

    // Opens a surface with its control, then closes it with `close` (a control, or Escape).
    void openAndClose(const QString &control, const QString &surface, const QString &close) {
        if (!click(control) || !waitFor(surface))
            return;
        if (close.isEmpty())
            escape();
        else
            click(close);
        waitFor(surface, false);
    }

    void fail(const QString &why) { g_problems.append(QStringLiteral("smoke: ") + why); }

    void run() {
        // Sidebar and its popovers.
        click(QStringLiteral("sidebarToggle"));
        waitFor(QStringLiteral("modelRow"), false);
        click(QStringLiteral("sidebarToggle"));
        for (const char *row : {"modelRow", "contextRow", "textSizeRow", "supportRow"}) {
            click(QString::fromLatin1(row));
            escape();
        }
        click(QStringLiteral("themeRow"));
        click(QStringLiteral("themeRow"));
        // The window toolbar's popovers.
        click(QStringLiteral("modelButton"));
        escape();
        click(QStringLiteral("contextButton"));
        escape();
        // Sheets, each closed a different way.
        openAndClose(QStringLiteral("contextSheetRow"), QStringLiteral("contextSheet"), {});
        openAndClose(QStringLiteral("languageChip0"), QStringLiteral("transcriptionPicker"),
                     QStringLiteral("pickerCancelButton"));
        openAndClose(QStringLiteral("translationLanguageChip"), QStringLiteral("translationPicker"),
                     QStringLiteral("pickerCloseButton"));
        openAndClose(QStringLiteral("contextSheetRow"), QStringLiteral("contextSheet"),
                     QStringLiteral("contextSaveButton"));
        // Floating panes.
        openAndClose(QStringLiteral("notesRow"), QStringLiteral("notepad"),
                     QStringLiteral("notesRow"));
        openAndClose(QStringLiteral("dictionaryRow"), QStringLiteral("dictionary"),
                     QStringLiteral("dictionaryRow"));
        // The translation pane, and the session's stop and start.
        click(QStringLiteral("translationToggle"));
        click(QStringLiteral("translationToggle"));
        click(QStringLiteral("stopControl"));
        click(QStringLiteral("startControl"));
        // The caption overlay follows the demo; it is locked and unlocked from the toolbar.
        click(QStringLiteral("overlayToggle"));
        waitForOverlay(true);
        click(QStringLiteral("overlayLockToggle"));
        click(QStringLiteral("overlayLockToggle"));
        QTest::qWait(1500); // a few demo batches
        click(QStringLiteral("overlayToggle"));
        waitForOverlay(false);
        // The offscreen platform activates every window it shows, whatever its flags (a real
        // desktop leaves a window that takes no focus inactive): give the keys back.
        m_window->requestActivate();
        click(QStringLiteral("stopControl"));
        // The history: the session just kept, its export dialog and its deletion, not confirmed.
        click(QStringLiteral("historyRow"));
        click(QStringLiteral("historySessionRow"));
        waitFor(QStringLiteral("historySessionView"));
        click(QStringLiteral("exportButton"));
        escape();
        openAndClose(QStringLiteral("deleteSessionButton"), QStringLiteral("historyConfirmation"),
                     QStringLiteral("cancelDeletionButton"));
        click(QStringLiteral("historyBackButton"));
        waitFor(QStringLiteral("historySessionList"));
        openAndClose(QStringLiteral("deleteAllHistoryButton"),
                     QStringLiteral("historyConfirmation"), {});
        click(QStringLiteral("historyRow"));
        waitFor(QStringLiteral("historyPane"), false);
    }

    void waitForOverlay(bool shown) {
        const auto overlayShown = [] {
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                if (window->objectName() == QLatin1String("captionOverlay"))
                    return window->isVisible();
            }
            return false;
        };
        if (!QTest::qWaitFor([&] { return overlayShown() == shown; }, 3000))
            fail(shown ? QStringLiteral("the caption overlay did not open")
                       : QStringLiteral("the caption overlay did not close"));
    }

private:
    QQuickWindow *m_window;
};

void startDriver() {
    g_previous = qInstallMessageHandler(recordMessage);
    QTimer::singleShot(0, [] {
        QQuickWindow *window = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
                    auto *quick = qobject_cast<QQuickWindow *>(candidate);
                    if (quick && quick->isExposed() &&
                        quick->findChild<QObject *>(QStringLiteral("workspace"))) {
                        window = quick;
                        return true;
                    }
                }
                return false;
            },
            20000);
        if (!shown) {
            g_problems.append(QStringLiteral("smoke: the workspace never showed"));
        } else {
            QTest::qWait(500);
            Driver(window).run();
        }
        for (const QString &problem : std::as_const(g_problems))
            std::fprintf(stderr, "SMOKE PROBLEM: %s\n", qPrintable(problem));
        std::fprintf(stderr, "SMOKE %s\n", g_problems.isEmpty() ? "PASSED" : "FAILED");
        QCoreApplication::exit(g_problems.isEmpty() ? 0 : 1);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
