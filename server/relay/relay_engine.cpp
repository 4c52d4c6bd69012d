#include "relay_engine.h"

#include "../api/word_list_translator.h"
#include "domain/network_address.h"
#include "relay_recogniser.h"
#include "upstream_reachability.h"

#include <QCommandLineParser>

namespace lexavo::server {

namespace {

const QString urlOption = QStringLiteral("upstream-url");
const QString keyFileOption = QStringLiteral("upstream-key-file");
const QString modelOption = QStringLiteral("upstream-model");

std::optional<Engine> createRelay(const QCommandLineParser &parser, QString *error) {
    auto settings = std::make_shared<RelaySettings>();
    if (parser.isSet(urlOption))
        settings->url = QUrl(parser.value(urlOption));
    const QString scheme = settings->url.scheme();
    if (!settings->url.isValid() || settings->url.host().isEmpty() ||
        (scheme != QLatin1String("wss") && scheme != QLatin1String("ws"))) {
        *error = QStringLiteral("--upstream-url must be a wss:// URL");
        return std::nullopt;
    }
    // The key would travel in the clear: only ever to this machine.
    if (scheme == QLatin1String("ws") && !isLoopbackHost(settings->url.host())) {
        *error = QStringLiteral("--upstream-url may use ws:// only for this machine; use wss://");
        return std::nullopt;
    }
    for (const QString &assignment : parser.values(modelOption)) {
        if (*error = settings->mapModel(assignment); !error->isEmpty())
            return std::nullopt;
    }
    if (*error = settings->loadKey(parser.value(keyFileOption)); !error->isEmpty())
        return std::nullopt;
    auto reachability = std::make_shared<UpstreamReachability>(settings->url);
    return Engine{std::make_unique<RelayRecogniserFactory>(std::move(settings)),
                  std::make_shared<WordListTranslator>(), std::move(reachability), QJsonObject()};
}

} // namespace

EngineEntry relayEngine() {
    return {
        QStringLiteral("relay"),
        QStringLiteral("relays each session to the cloud speech service (key from "
                       "--upstream-key-file or %1)")
            .arg(QLatin1String(RelaySettings::keyVariable)),
        {QCommandLineOption(urlOption,
                            QStringLiteral("relay engine: the speech service's socket (default "
                                           "%1).")
                                .arg(RelaySettings::defaultUrl),
                            QStringLiteral("url")),
         QCommandLineOption(keyFileOption,
                            QStringLiteral("relay engine: file holding the speech service key."),
                            QStringLiteral("file")),
         QCommandLineOption(modelOption,
                            QStringLiteral("relay engine: use the service's model for the app's "
                                           "(repeatable; default stt-rt-v3 and stt-rt-v4 to "
                                           "stt-rt-v5)."),
                            QStringLiteral("app=service"))},
        [] { return QStringList(); },
        createRelay};
}

} // namespace lexavo::server
