#include "workspace_harness.h"

#include "app/qml/application_context.h"
#include "app/qml/qml_modules.h"
#include "backend/identity/auth_service.h"
#include "backend/identity/credential_store.h"
#include "backend/identity/firebase_auth_client.h"
#include "views/plex_fonts.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

namespace {
lexavo::PreferenceStore *g_store = nullptr;
lexavo::Timing g_timing;
ManualClock g_clock;
WorkspaceHarness::ServicesHook g_hook;
lexavo::SupportContacts g_support;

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

// An identity that is never asked anything: the demo workspace opens without signing in.
lexavo::AuthService *makeIdleAuth(QNetworkAccessManager *network, lexavo::UrlOpener &links) {
    auto *store = new lexavo::CredentialStore(QStringLiteral("Lexavo Desktop UI tests"));
    auto *identity = new lexavo::FirebaseAuthClient(
        lexavo::IdentityEndpoints::forEmulator(QStringLiteral("test-key"),
                                               QStringLiteral("127.0.0.1:9")),
        store, network);
    store->setParent(identity);
    return new lexavo::AuthService(lexavo::GoogleServiceInfo{}, lexavo::GoogleSignInConfig{},
                                   identity, new lexavo::GoogleSignInClient(links));
}
} // namespace

ManualClock &WorkspaceHarness::clock() {
    return g_clock;
}

void WorkspaceHarness::prepare(lexavo::PreferenceStore *store, const lexavo::Timing &timing,
                               ServicesHook hook) {
    g_store = store;
    g_timing = timing;
    g_hook = std::move(hook);
    lexavo::registerPlexFonts();
}

void WorkspaceHarness::setSupportContacts(const lexavo::SupportContacts &contacts) {
    g_support = contacts;
}

WorkspaceHarness::WorkspaceHarness(QSize size, TestWorkspaces::UpdaterMaker updater)
    : m_engine(std::make_unique<QQmlEngine>())
    , m_auth(makeIdleAuth(&m_network, m_links))
    , m_context(std::make_unique<lexavo::ApplicationContext>(
          m_auth,
          std::make_unique<TestWorkspaces>(*g_store, g_clock, g_timing, g_hook, std::move(updater)),
          g_support, m_links, m_desktop, true, true)) {
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Lexavo/App/AppWindow.qml")));
    QObject *root = component.isError()
                        ? nullptr
                        : component.createWithInitialProperties(
                              {{QStringLiteral("context"), QVariant::fromValue(m_context.get())},
                               {QStringLiteral("width"), size.width()},
                               {QStringLiteral("height"), size.height()}});
    for (const QQmlError &error : component.errors())
        m_errors += error.toString() + u'\n';
    m_window = qobject_cast<QQuickWindow *>(root);
    if (!m_window) {
        delete root;
        return;
    }
    m_content = m_window->findChild<QObject *>(QStringLiteral("workspace"));
    if (!m_content) {
        m_errors += QStringLiteral("the window shows no workspace\n");
        return;
    }
    // The demo session starts with the workspace; tests start from an idle one.
    viewModel()->stopRecording();
    viewModel()->clearTranscript();
    // Layout settles once the window is shown and the sidebar has slid in.
    if (!QTest::qWaitForWindowExposed(m_window))
        m_errors += QStringLiteral("window never exposed\n");
    // Keys reach the window's shortcuts only while it is the active one, as for a user typing
    // in it; an X server without a window manager activates it only when asked.
    m_window->requestActivate();
    if (!QTest::qWaitForWindowActive(m_window))
        m_errors += QStringLiteral("window never active\n");
    QTest::qWait(250);
}

WorkspaceHarness::~WorkspaceHarness() {
    delete m_window;
    m_context.reset();
    delete m_auth;
}

lexavo::TranscriptionViewModel *WorkspaceHarness::viewModel() const {
    return m_content->property("viewModel").value<lexavo::TranscriptionViewModel *>();
}

lexavo::OpenSurfaces *WorkspaceHarness::surfaces() const {
    return viewModel()->surfaces();
}

QQuickItem *WorkspaceHarness::item(const QString &name) const {
    if (auto *found = m_window->findChild<QQuickItem *>(name))
        return found;
    return findVisual(m_window->contentItem(), name);
}

QString WorkspaceHarness::text(const QString &name) const {
    QQuickItem *found = item(name);
    return found ? found->property("text").toString() : QString();
}

bool WorkspaceHarness::click(const QString &name) {
    QQuickItem *target = item(name);
    if (!target || !target->isVisible())
        return false;
    const QPointF centre(target->width() / 2, target->height() / 2);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, target->mapToScene(centre).toPoint());
    return true;
}

bool WorkspaceHarness::clickWhenShown(const QString &name) {
    const bool shown = QTest::qWaitFor(
        [&] {
            QQuickItem *target = item(name);
            return target && target->isVisible();
        },
        3000);
    return shown && click(name);
}

QImage WorkspaceHarness::grab() {
    if (!QTest::qWaitForWindowExposed(m_window))
        return {};
    QTest::qWait(300); // the open animations take 180 ms
    return m_window->grabWindow();
}
