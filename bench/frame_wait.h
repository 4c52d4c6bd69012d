#pragma once

#include <QCoreApplication>
#include <QQuickWindow>
#include <functional>

// Waiting in the view benchmarks: the event loop turns until a condition holds or a frame is
// drawn.
namespace lexavo::bench {

inline void waitFor(const std::function<bool()> &done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline void waitForFrame(QQuickWindow *window) {
    bool drawn = false;
    const auto connection = QObject::connect(
        window, &QQuickWindow::afterRendering, window, [&drawn] { drawn = true; },
        Qt::DirectConnection);
    window->update();
    waitFor([&drawn] { return drawn; });
    QObject::disconnect(connection);
}

} // namespace lexavo::bench
