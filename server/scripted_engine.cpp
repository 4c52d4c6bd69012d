/*
 * Registers the scripted engine: scriptedEngine() describes it and its one option, and
 * createScripted() builds it from the parsed command line, pairing a recogniser that plays the
 * script with the word list translator.
 */
#include "scripted_engine.h"

#include "api/word_list_translator.h"
#include "scripted_recogniser.h"

#include <QCommandLineParser>
#include <QFile>

namespace lexavo::server {

namespace {

const QString scriptOptionName = QStringLiteral("script");

// Without the option the script stays empty, and connections are merely acknowledged. The caller
// must pass a valid error pointer, as it is written and read without a null test.
std::optional<Engine> createScripted(const QCommandLineParser &parser, QString *error) {
    RecogniserScript script;
    if (parser.isSet(scriptOptionName)) {
        const QString path = parser.value(scriptOptionName);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
            return std::nullopt;
        }
        // parse() clears the error on success, so an empty text here means the whole script was
        // read.
        script = RecogniserScript::parse(file.readAll(), error);
        if (!error->isEmpty())
            return std::nullopt;
    }
    return Engine{std::make_unique<ScriptedRecogniserFactory>(std::move(script)),
                  std::make_shared<WordListTranslator>(),
                  {},
                  QJsonObject()};
}

} // namespace

EngineEntry scriptedEngine() {
    return {QStringLiteral("scripted"),
            QStringLiteral("plays a JSON Lines script; translates from a seven-phrase word list"),
            {QCommandLineOption(scriptOptionName,
                                QStringLiteral("scripted engine: JSON Lines script to play."),
                                QStringLiteral("file"))},
            [] { return QStringList(); },
            createScripted};
}

} // namespace lexavo::server
