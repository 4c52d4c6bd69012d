#include "workspace_harness.h"

#include "views/plex_fonts.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

namespace {
lexavo::PreferenceStore *g_store = nullptr;
lexavo::Timing g_timing;
ManualClock g_clock;
} // namespace

ManualClock &WorkspaceHarness::clock() {
    return g_clock;
}

void WorkspaceHarness::prepare(lexavo::PreferenceStore *store, const lexavo::Timing &timing) {
    g_store = store;
    g_timing = timing;
    lexavo::registerPlexFonts();
    lexavo::TranscriptionViewModel::setServicesFactory([] {
        lexavo::SessionServices services;
        services.store = g_store;
        services.timing = g_timing;
        services.clock = &g_clock;
        return services;
    });
}

WorkspaceHarness::WorkspaceHarness(QSize size)
    : m_engine(std::make_unique<QQmlEngine>()) {
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get());
    component.setData(
        QStringLiteral("import QtQuick\nimport Lexavo\n"
                       "Window { width: %1; height: %2; visible: true\n"
                       "  color: Theme.background\n"
                       "  ContentView { objectName: \"workspace\"; anchors.fill: parent }\n}\n")
            .arg(size.width())
            .arg(size.height())
            .toUtf8(),
        QUrl(QStringLiteral("qrc:/harness/Harness.qml")));
    QObject *root = component.create();
    if (!root) {
        for (const QQmlError &error : component.errors())
            m_errors += error.toString() + u'\n';
        return;
    }
    m_window = qobject_cast<QQuickWindow *>(root);
    m_content = root->findChild<QObject *>(QStringLiteral("workspace"));
    // Layout settles once the window is shown; tests measure and click after that.
    if (!QTest::qWaitForWindowExposed(m_window))
        m_errors += QStringLiteral("window never exposed\n");
}

WorkspaceHarness::~WorkspaceHarness() {
    delete m_window;
}

lexavo::TranscriptionViewModel *WorkspaceHarness::viewModel() const {
    return m_content->property("viewModel").value<lexavo::TranscriptionViewModel *>();
}

QImage WorkspaceHarness::grab() {
    if (!QTest::qWaitForWindowExposed(m_window))
        return {};
    return m_window->grabWindow();
}
