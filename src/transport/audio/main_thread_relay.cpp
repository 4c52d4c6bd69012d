#include "main_thread_relay.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace lexavo {

MainThreadRelay::MainThreadRelay()
    : m_open(std::make_shared<std::atomic_bool>(true)) {}

MainThreadRelay::~MainThreadRelay() {
    close();
}

void MainThreadRelay::post(std::function<void()> work) const {
    auto *app = QCoreApplication::instance();
    if (!app || !m_open->load())
        return;
    QMetaObject::invokeMethod(
        app,
        [open = m_open, work = std::move(work)] {
            if (open->load())
                work();
        },
        Qt::QueuedConnection);
}

void MainThreadRelay::close() {
    m_open->store(false);
}

} // namespace lexavo
