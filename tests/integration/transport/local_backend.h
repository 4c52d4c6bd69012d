/*
 * Runs a backend inside the test process and gives tests its address and short queries over its
 * event journal. The constructor parses the script, then builds the server and starts listening,
 * so url() has a port as soon as the object exists. A script that does not parse or a failed
 * listen ends the test program through qFatal.
 */
#pragma once

#include "backend_server.h"
#include "scripted_recogniser.h"

#include <QJsonObject>
#include <QTest>
#include <memory>

// A lexavo-server core running in this process on 127.0.0.1, playing a recogniser script.
struct LocalBackend {
    static inline const QString acceptedToken = QStringLiteral("good-token");

    explicit LocalBackend(const QByteArray &script = {}) {
        QString error;
        lexavo::server::RecogniserScript parsed =
            lexavo::server::RecogniserScript::parse(script, &error);
        if (!error.isEmpty())
            qFatal("bad test script: %s", qPrintable(error));
        // The verifier gets a set of one token, so a test provokes a refusal by presenting any
        // other text.
        server = std::make_unique<lexavo::server::BackendServer>(
            std::make_unique<lexavo::server::AcceptedTokensVerifier>(QSet<QString>{acceptedToken}),
            std::make_unique<lexavo::server::ScriptedRecogniserFactory>(parsed));
        // A return of 0 counts as failure to listen.
        if (server->listen() == 0)
            qFatal("cannot listen on 127.0.0.1");
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server->port())); }
    lexavo::server::EventJournal &record() { return server->journal(); }
    QStringList kinds(int connection) { return record().kinds(connection); }
    int count(int connection, const QString &kind) { return int(kinds(connection).count(kind)); }
    /// The first event of a kind on a connection, or an empty one.
    lexavo::server::RecordedEvent first(int connection, const QString &kind) {
        for (const auto &event : record().events(connection)) {
            if (event.kind == kind)
                return event;
        }
        return {};
    }

    std::unique_ptr<lexavo::server::BackendServer> server;
};
