#pragma once

#include "api/text_translator.h"
#include "ops/readiness_check.h"
#include "recogniser.h"

#include <QCommandLineOption>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QCommandLineParser;

namespace lexavo::server {

/// What an engine gives the server: a recogniser for each connection and the translator
/// behind the HTTP API (the recognisers may share it for streaming translation).
struct Engine {
    std::unique_ptr<RecogniserFactory> recognisers;
    std::shared_ptr<const TextTranslator> translator;
    /// What the engine itself needs to be ready (an upstream it can reach); none: always.
    std::shared_ptr<ReadinessCheck> readiness;
    /// What it serves, for a client to show: {"transcription": [codes], "translation":
    /// {source: [targets]}}; empty when it serves whatever it is asked.
    QJsonObject languages;
};

/// One engine the server can run, chosen by name with --engine.
struct EngineEntry {
    QString name;
    QString summary; ///< one line for --help
    /// Command-line options only this engine reads.
    QList<QCommandLineOption> options;
    /// Extra lines for --help about what is installed (may look at the system).
    std::function<QStringList()> details;
    /// Builds the engine from the parsed command line, or says why it cannot run.
    std::function<std::optional<Engine>(const QCommandLineParser &, QString *error)> create;
};

/// The engines this build knows, the default first.
const QList<EngineEntry> &engineRegistry();
const EngineEntry *findEngine(const QString &name);

} // namespace lexavo::server
