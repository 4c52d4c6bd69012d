#include "shell_window.h"

#include "app/qml/application_context.h"
#include "app/qml/qml_modules.h"
#include "app/qml/root_router.h"
#include "manual_clock.h"
#include "presentation/transcription_view_model.h"
#include "views/plex_fonts.h"

#include <QQmlComponent>
#include <QTest>

namespace {

lexavo::MemoryPreferenceStore &store() {
    static lexavo::MemoryPreferenceStore memory;
    return memory;
}

ManualClock &manualClock() {
    static ManualClock manual;
    return manual;
}

TestWorkspaces::UpdaterMaker &updaterMaker() {
    static TestWorkspaces::UpdaterMaker maker;
    return maker;
}

QQuickWindow *createWindow(QQmlEngine &engine, QQmlComponent &component,
                           const QVariantMap &properties, QString *errors) {
    QObject *root =
        component.isError() ? nullptr : component.createWithInitialProperties(properties);
    for (const QQmlError &error : component.errors())
        *errors += error.toString() + u'\n';
    auto *window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        delete root;
        return nullptr;
    }
    Q_UNUSED(engine);
    if (!QTest::qWaitForWindowExposed(window))
        *errors += QStringLiteral("window never exposed\n");
    return window;
}

} // namespace

void ShellWindow::prepare() {
    lexavo::registerPlexFonts();
}

void ShellWindow::setUpdaterMaker(TestWorkspaces::UpdaterMaker maker) {
    updaterMaker() = std::move(maker);
}

ShellWindow::ShellWindow(lexavo::AuthService *auth, QSize size, bool demo)
    : m_context(std::make_unique<lexavo::ApplicationContext>(
          auth,
          std::make_unique<TestWorkspaces>(store(), manualClock(), lexavo::Timing{}, nullptr,
                                           updaterMaker()),
          lexavo::SupportContacts{}, m_links, m_desktop, demo, demo))
    , m_engine(std::make_unique<QQmlEngine>()) {
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Lexavo/App/AppWindow.qml")));
    QVariantMap all;
    all.insert(QStringLiteral("context"), QVariant::fromValue(m_context.get()));
    all.insert(QStringLiteral("width"), size.width());
    all.insert(QStringLiteral("height"), size.height());
    m_window = createWindow(*m_engine, component, all, &m_errors);
}

ShellWindow::~ShellWindow() {
    delete m_window;
}

lexavo::RootRouter *ShellWindow::router() const {
    return m_window ? m_window->findChild<lexavo::RootRouter *>() : nullptr;
}

QQuickItem *ShellWindow::slot(const char *name) const {
    return find(name);
}

QQuickItem *ShellWindow::screen(const char *name) const {
    QQuickItem *loader = slot(name);
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

QQuickItem *ShellWindow::find(const char *objectName) const {
    return m_window ? m_window->findChild<QQuickItem *>(QLatin1String(objectName)) : nullptr;
}

ScreenWindow::ScreenWindow(const QByteArray &qml, const QVariantMap &properties, QSize size)
    : m_engine(std::make_unique<QQmlEngine>()) {
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get());
    component.setData(QByteArrayLiteral("import QtQuick\nimport Lexavo\nimport Lexavo.App\n") + qml,
                      QUrl(QStringLiteral("qrc:/shelltest/Screen.qml")));
    QVariantMap all = properties;
    all.insert(QStringLiteral("width"), size.width());
    all.insert(QStringLiteral("height"), size.height());
    m_window = createWindow(*m_engine, component, all, &m_errors);
}

ScreenWindow::~ScreenWindow() {
    delete m_window;
}

QQuickItem *ScreenWindow::find(const char *objectName) const {
    return m_window ? m_window->findChild<QQuickItem *>(QLatin1String(objectName)) : nullptr;
}
