// Preloaded into the real `lexavo` (LD_PRELOAD) by measure-startup.sh: prints the time from
// the process's start to the first frame drawn with the workspace in it, then ends the app.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

// Taken before main() runs: the library's static initialisers run at load time.
const auto g_loaded = std::chrono::steady_clock::now();

void watchForWorkspace() {
    auto *poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (!quick || !quick->findChild<QObject *>(QStringLiteral("workspace")))
                continue;
            poll->stop();
            QObject::connect(
                quick, &QQuickWindow::frameSwapped, quick,
                [] {
                    const auto ms = std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - g_loaded)
                                        .count();
                    std::printf("first workspace frame after %.1f ms\n", ms);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::SingleShotConnection);
            quick->update();
            return;
        }
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForWorkspace)
