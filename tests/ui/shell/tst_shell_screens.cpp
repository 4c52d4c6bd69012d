// Pictures of the loading screen and the sign-in screen in both schemes, drawn by the
// OpenGL renderer (the one that draws the blur and the shadows), checked pixel by pixel.
#include "backend/identity/credential_store.h"
#include "backend/identity/firebase_auth_client.h"
#include "fake_oauth_server.h"
#include "scripted_browser.h"
#include "shell_window.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>

using namespace lexavo;

namespace {

const QColor darkBackground(0x13, 0x19, 0x20);
const QColor lightBackground(0xF5, 0xF5, 0xF7);
const QColor mark(0xDC, 0x35, 0x00);

bool near(const QColor &a, const QColor &b) {
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
           qAbs(a.blue() - b.blue()) <= 2;
}

QString describe(const QColor &c) {
    return c.name();
}

} // namespace

class TestShellScreens : public QObject {
    Q_OBJECT

    QNetworkAccessManager network;
    FakeOAuthServer oauth;
    ScriptedBrowser browser;
    CredentialStore store{QStringLiteral("Lexavo Desktop screen test")};

    AuthService *makeService(bool configured) {
        const GoogleServiceInfo info =
            configured
                ? GoogleServiceInfo{QStringLiteral("123-desktop.apps.googleusercontent.com"),
                                    QStringLiteral("fake-api-key"), QStringLiteral("demo-lexavo")}
                : GoogleServiceInfo{};
        // Nothing here reaches the identity service: no stored user, and no sign-in finishes.
        auto *identity = new FirebaseAuthClient(
            IdentityEndpoints::forEmulator(info.apiKey, QStringLiteral("127.0.0.1:9")), &store,
            &network);
        GoogleSignInConfig google;
        google.authorizationUrl = oauth.authorizationUrl();
        google.tokenUrl = oauth.tokenUrl();
        auto *auth = new AuthService(info, google, identity, new GoogleSignInClient(browser), this);
        auth->restoreSession();
        return auth;
    }

    static QImage grab(QQuickWindow *window, const QString &name) {
        // Let the fades and the spinner settle before the picture is taken.
        QTest::qWait(400);
        QImage image = window->grabWindow();
        const QString folder =
            QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        image.save(folder + u'/' + name + QStringLiteral(".png"));
        return image;
    }

    static QColor pixelIn(const QImage &image, QQuickItem *item, QPointF at) {
        const QPointF scene = item->mapToScene(at) * image.devicePixelRatio();
        return image.pixelColor(scene.toPoint());
    }

    static void checkBackground(const QImage &image, bool dark) {
        const QColor expected = dark ? darkBackground : lightBackground;
        // Corners away from both glows.
        const QColor bottomLeft = image.pixelColor(2, image.height() - 3);
        const QColor topRight = image.pixelColor(image.width() - 3, 2);
        QVERIFY2(near(bottomLeft, expected), qPrintable(describe(bottomLeft)));
        QVERIFY2(near(topRight, expected), qPrintable(describe(topRight)));
    }

    static void checkMark(const QImage &image, QQuickItem *markItem) {
        QVERIFY(markItem);
        const QColor inside = pixelIn(image, markItem, QPointF(4, markItem->height() / 2));
        QVERIFY2(near(inside, mark), qPrintable(describe(inside)));
    }

private slots:
    void initTestCase() {
        ShellWindow::prepare();
        store.remove();
        browser.visits = false; // the tab stays open: the sign-in keeps running
    }

    void loadingScreen_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }
    void loadingScreen() {
        QFETCH(bool, dark);
        ScreenWindow screen(
            "Window { required property bool dark; visible: true; color: Theme.background\n"
            "  Binding { target: Theme; property: \"dark\"; value: dark }\n"
            "  LoadingScreen { anchors.fill: parent } }\n",
            {{QStringLiteral("dark"), dark}}, QSize(720, 560));
        QVERIFY2(screen.window(), qPrintable(screen.errors()));
        const QImage image =
            grab(screen.window(), QStringLiteral("loading-%1").arg(dark ? "dark" : "light"));
        checkBackground(image, dark);
        checkMark(image, screen.find("loadingMark"));
    }

    void signInScreen_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("state");
        for (const bool dark : {true, false}) {
            for (const char *state : {"idle", "signing-in", "error"}) {
                const QString name = QStringLiteral("%1-%2").arg(state, dark ? "dark" : "light");
                QTest::newRow(qPrintable(name)) << dark << QString::fromLatin1(state);
            }
        }
    }
    void signInScreen() {
        QFETCH(bool, dark);
        QFETCH(QString, state);
        // Without an identity configuration the sign-in fails at once with its error text.
        AuthService *auth = makeService(state != QLatin1String("error"));
        QTRY_COMPARE(auth->state(), AuthService::State::SignedOut);
        if (state != QLatin1String("idle"))
            auth->signInWithGoogle();
        const auto expected = state == QLatin1String("signing-in") ? AuthService::State::SigningIn
                                                                   : AuthService::State::SignedOut;
        QCOMPARE(auth->state(), expected);

        // The smallest window the sign-in screen asks for must hold the whole card and footer.
        ScreenWindow screen(
            "Window { id: w; required property bool dark; required property AuthService auth\n"
            "  visible: true; color: Theme.background\n"
            "  Binding { target: Theme; property: \"dark\"; value: dark }\n"
            "  LoginView { anchors.fill: parent; auth: w.auth } }\n",
            {{QStringLiteral("dark"), dark}, {QStringLiteral("auth"), QVariant::fromValue(auth)}},
            QSize(720, 560));
        QVERIFY2(screen.window(), qPrintable(screen.errors()));
        const QImage image = grab(
            screen.window(), QStringLiteral("sign-in-%1-%2").arg(state, dark ? "dark" : "light"));
        checkBackground(image, dark);
        checkMark(image, screen.find("signInMark"));

        QQuickItem *card = screen.find("signInCard");
        QQuickItem *footer = screen.find("signInFooter");
        const QRectF cardRect = card->mapRectToScene(card->boundingRect());
        QVERIFY(cardRect.width() <= 420);
        // The footer names Google, so it shows only where Google is offered.
        QCOMPARE(footer->isVisible(), auth->canUseGoogle());
        const qreal below = footer->isVisible()
                                ? footer->mapRectToScene(footer->boundingRect()).top() - 16
                                : 560 - 24;
        QVERIFY2(cardRect.top() >= 24 && cardRect.bottom() <= below,
                 qPrintable(QStringLiteral("card %1..%2, room to %3")
                                .arg(cardRect.top())
                                .arg(cardRect.bottom())
                                .arg(below)));
        if (footer->isVisible())
            QVERIFY(footer->mapRectToScene(footer->boundingRect()).bottom() <= 560 - 24);
        QCOMPARE(screen.find("signInError")->isVisible(), state == QLatin1String("error"));
        // The way out of a sign-in that waits for a browser shows exactly while it waits.
        QCOMPARE(screen.find("cancelSignInButton")->isVisible(),
                 state == QLatin1String("signing-in"));
        auth->cancelSignIn();
        delete auth;
    }

    // With only this computer's engine on offer, the screen promises no Google sign-in and
    // no terms of an account service.
    void onThisComputerAloneNamesNoAccountService() {
        AuthService *auth = makeService(false);
        auth->setOnThisComputer(
            {[](OnThisComputer::Done) {}, [] {}, [] { return false; }, [](bool) {}});
        QTRY_COMPARE(auth->state(), AuthService::State::SignedOut);
        ScreenWindow screen("Window { id: w; required property AuthService auth\n"
                            "  visible: true; color: Theme.background\n"
                            "  LoginView { anchors.fill: parent; auth: w.auth } }\n",
                            {{QStringLiteral("auth"), QVariant::fromValue(auth)}}, QSize(720, 560));
        QVERIFY2(screen.window(), qPrintable(screen.errors()));
        QVERIFY(QTest::qWaitForWindowExposed(screen.window()));
        QVERIFY(screen.find("onThisComputerButton")->isVisible());
        for (const char *name : {"signInButton", "signInFooter", "legalLine"})
            QVERIFY2(!screen.find(name)->isVisible(), name);
        delete auth;
    }
};

QTEST_MAIN(TestShellScreens)
#include "tst_shell_screens.moc"
