#pragma once

// The application exactly as `lexavo` builds it, with its shipping window, for tests and
// benchmarks that drive it through its real controls.
#include "app/desktop_application.h"
#include "app/qml/application_context.h"
#include "app/qml/qml_modules.h"
#include "presentation/transcription_view_model.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace lexavo::testing {

struct AppWindow {
    explicit AppWindow(const QString &serverProgram) {
        DesktopApplication::Options options;
        options.localServerProgram = serverProgram;
        application = std::make_unique<DesktopApplication>(options);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Lexavo/App/AppWindow.qml")));
        window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
            {{QStringLiteral("context"), QVariant::fromValue(application->context())}})));
        for (const QQmlError &error : component.errors())
            errors += error.toString();
    }
    ~AppWindow() {
        window.reset();
        application.reset();
    }

    QQuickItem *item(const QString &name) const {
        for (QQuickItem *found : window->findChildren<QQuickItem *>(name)) {
            if (found->isVisible())
                return found;
        }
        return nullptr;
    }
    bool click(const QString &name) {
        if (!QTest::qWaitFor([&] { return item(name) != nullptr; }, 20000))
            return false;
        QQuickItem *target = item(name);
        QTest::mouseClick(
            window.get(), Qt::LeftButton, {},
            target->mapToScene({target->width() / 2, target->height() / 2}).toPoint());
        return true;
    }
    TranscriptionViewModel *viewModel() const {
        QObject *workspace = window->findChild<QObject *>(QStringLiteral("workspace"));
        return workspace ? workspace->property("viewModel").value<TranscriptionViewModel *>()
                         : nullptr;
    }
    // Signs in on this computer through the sign-in screen's own button and starts a session
    // with the start control, as a user would.
    bool startSessionOnThisComputer() {
        if (!click(QStringLiteral("onThisComputerButton")))
            return false;
        if (!QTest::qWaitFor([&] { return viewModel() != nullptr; }, 30000))
            return false;
        QTest::qWait(300); // the workspace fades in
        return click(QStringLiteral("startControl"));
    }

    QQmlEngine engine;
    std::unique_ptr<DesktopApplication> application;
    std::unique_ptr<QQuickWindow> window;
    QStringList errors;
};

} // namespace lexavo::testing
