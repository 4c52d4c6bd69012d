/*
 * Grabs the engine's first root window after a delay, saves it to a file and ends the application
 * with an exit code that tells whether this worked.
 */
#include "window_snapshot.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace lexavo {

void scheduleWindowSnapshot(QQmlApplicationEngine &engine, const QString &path, int delayMs) {
    // The engine is the timer's context, so the callback is dropped if the engine is destroyed
    // first.
    QTimer::singleShot(delayMs, &engine, [&engine, path] {
        const auto roots = engine.rootObjects();
        // No root, or a first root that is no QQuickWindow, gives null and counts as a failed
        // save.
        auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
        const bool saved = window && window->grabWindow().save(path);
        if (!saved)
            std::fprintf(
                stderr, "%s\n",
                qPrintable(QCoreApplication::translate("lexavo::CommandLine",
                                                       "Could not write the window picture to %1")
                               .arg(path)));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace lexavo
