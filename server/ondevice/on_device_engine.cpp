/*
 * Describes the on-device engine to the server and builds it on request. The entry carries the
 * option's definition and two functions: one lists translation pairs as text lines, the other
 * checks the speech model and assembles the settings that recognisers share. The decoder pool, the
 * optional voice profile and the translator are made once per engine and passed on by shared
 * pointer. A missing model part ends creation before any of them is made.
 */
#include "on_device_engine.h"

#include "apertium_translator.h"
#include "on_device_recogniser.h"
#include "voice_profile.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace lexavo::server {

namespace {

// Used both to define the option and to read it back, so the two cannot drift apart.
const QString voiceOption = QStringLiteral("voice-transform");

// A resource that cannot be opened gives an empty array, not an error, so creating the engine goes
// on without warm-up speech.
QByteArray warmUpSpeech() {
    QFile file(QStringLiteral(":/lexavo/engine/warmup.raw"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList installedPairs() {
    const QList<ApertiumPair> pairs =
        ApertiumTranslator::pairsIn(ApertiumTranslator::defaultModesDirectory);
    if (pairs.isEmpty())
        return {QStringLiteral("no Apertium translation pairs are installed")};
    QStringList lines{QStringLiteral("installed translation pairs (Apertium):")};
    QString source;
    // A line is written when the source changes, and targetNames() gets the whole list. Pairs of
    // one source must therefore stand together: en-es, en-fr gives one line for "en", while a
    // different source between them would give "en" two.
    for (const ApertiumPair &pair : pairs) {
        if (pair.source != source) {
            source = pair.source;
            lines.append(QStringLiteral("  %1 (%2) into %3")
                             .arg(languageName(source), source, targetNames(pairs, source)));
        }
    }
    return lines;
}

// Returns nothing and fills `error` when a model part is missing; on the other paths `error` is
// left as it was.
std::optional<Engine> createOnDevice(const QCommandLineParser &parser, QString *error) {
    DecoderPool::Settings decoders;
    decoders.model = SpeechModel::installed();
    if (const QString missing = decoders.model.missingPart(); !missing.isEmpty()) {
        *error = QStringLiteral("the on-device engine needs the pocketsphinx-en-us package "
                                "(%1 is missing)")
                     .arg(missing);
        return std::nullopt;
    }
    decoders.warmUpSpeech = warmUpSpeech();
    // One person records one session at a time, and the spare taken is replaced within a
    // couple of seconds; a second one would hold another 100 MB for a rare second session.
    decoders.spares = 1;
    DecoderWorker::Settings settings;
    // optionNames(), not isSet(): callers that never defined the option (tests) get no warning.
    if (parser.optionNames().contains(voiceOption))
        settings.voice =
            std::make_shared<VoiceProfile>(parser.value(voiceOption), decoders.model.acousticModel);
    // `decoders` is moved from here, so the voice profile above has to take the acoustic model's
    // path first.
    settings.decoders = std::make_shared<DecoderPool>(std::move(decoders));
    auto translator = std::make_shared<ApertiumTranslator>();
    settings.translator = translator;
    QJsonObject targets;
    for (const ApertiumPair &pair : translator->pairs()) {
        // value() gives a copy, empty for a source not met before, so the longer array has to be
        // stored back. en-es and en-fr end as {"en": ["es", "fr"]}.
        QJsonArray reached = targets.value(pair.source).toArray();
        reached.append(pair.target);
        targets[pair.source] = reached;
    }
    const QJsonObject languages{{QStringLiteral("transcription"), QJsonArray{QStringLiteral("en")}},
                                {QStringLiteral("translation"), targets}};
    return Engine{std::make_unique<OnDeviceRecogniserFactory>(std::move(settings)),
                  translator,
                  {},
                  languages};
}

} // namespace

EngineEntry onDeviceEngine() {
    return {QStringLiteral("on-device"),
            QStringLiteral("English speech recognition (PocketSphinx) and translation (Apertium) "
                           "on this computer"),
            {QCommandLineOption(voiceOption,
                                QStringLiteral("Adapt the speech model to the voice described by "
                                               "<file> (made by lexavo-voice-adapt), when it "
                                               "exists and fits the model."),
                                QStringLiteral("file"))},
            installedPairs,
            createOnDevice};
}

} // namespace lexavo::server
