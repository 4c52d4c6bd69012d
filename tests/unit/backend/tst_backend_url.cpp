#include "backend/backend_url.h"
#include "domain/deployment_config.h"

#include <QtTest>

using namespace lexavo;

class BackendUrlTest : public QObject {
    Q_OBJECT

private slots:
    void deploymentNamesTheBase();
    void endpointPaths_data();
    void endpointPaths();
    void origins_data();
    void origins();
};

void BackendUrlTest::deploymentNamesTheBase() {
    qputenv("LEXAVO_BACKEND_URL", " http://127.0.0.1:8123/ignored/path ");
    const QUrl base = acceptableBackendOrigin(DeploymentConfig::fromEnvironment().backendUrl());
    QCOMPARE(base.toString(), "http://127.0.0.1:8123");
    QCOMPARE(endpointURL(base, QStringLiteral("auth/login-sync/")),
             endpointURL(base, QStringLiteral("/auth/login-sync/")));
    QCOMPARE(endpointURL(base, QStringLiteral("/api/translate/")).toString(),
             "http://127.0.0.1:8123/api/translate/");
}

void BackendUrlTest::endpointPaths_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");

    QTest::newRow("leading slash") << "https://api.example.org"
                                   << "/auth/login-sync/"
                                   << "https://api.example.org/auth/login-sync/";
    QTest::newRow("without slash") << "https://api.example.org"
                                   << "auth/login-sync/"
                                   << "https://api.example.org/auth/login-sync/";
    QTest::newRow("base path and query replaced") << "https://api.example.org:8443/v1?x=1#f"
                                                  << "/api/translate/"
                                                  << "https://api.example.org:8443/api/translate/";
}

void BackendUrlTest::endpointPaths() {
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, url);
    QCOMPARE(endpointURL(QUrl(base), path).toString(), url);
}

void BackendUrlTest::origins_data() {
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("origin"); // empty: refused

    QTest::newRow("https") << "https://api.example.org/"
                           << "https://api.example.org";
    QTest::newRow("https, upper-case scheme, port") << "HTTPS://api.example.org:444"
                                                    << "https://api.example.org:444";
    QTest::newRow("http loopback v4") << "http://127.0.0.1:8080"
                                      << "http://127.0.0.1:8080";
    QTest::newRow("http localhost") << "http://localhost:1"
                                    << "http://localhost:1";
    QTest::newRow("http loopback v6") << "http://[::1]:9"
                                      << "http://[::1]:9";
    QTest::newRow("http remote") << "http://api.example.org"
                                 << "";
    QTest::newRow("http lookalike") << "http://localhost.example.org"
                                    << "";
    QTest::newRow("ws scheme") << "wss://api.example.org"
                               << "";
    QTest::newRow("credentials in URL") << "https://user:pw@api.example.org"
                                        << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("relative") << "api.example.org"
                              << "";
}

void BackendUrlTest::origins() {
    QFETCH(QString, configured);
    QFETCH(QString, origin);
    const QUrl accepted = acceptableBackendOrigin(QUrl(configured));
    QCOMPARE(accepted.isValid() ? accepted.toString() : QString(), origin);
}

QTEST_GUILESS_MAIN(BackendUrlTest)
#include "tst_backend_url.moc"
