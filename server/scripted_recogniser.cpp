/*
 * Reads a script of JSON lines and plays it to a client in place of real recognition.
 * RecogniserScript::parse() sorts the steps into lists by connection, and the factory gives each
 * recogniser a copy of its list. From then on resume() drives everything: begin(), each client
 * event and the end of a delay call it, and it runs steps until one has to wait. Nothing is sent
 * before begin() has supplied the sink.
 */
#include "scripted_recogniser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace lexavo::server {

namespace {

const QJsonObject defaultAck{{QStringLiteral("status"), QStringLiteral("authenticated")}};

// The problem must be empty on entry, since the result is read from it.
bool parseAction(const QJsonObject &line, ScriptStep *step, QString *problem) {
    const QString action = line.value(QStringLiteral("action")).toString();
    if (action == QLatin1String("delay")) {
        step->kind = ScriptStep::Kind::Delay;
        // A missing, fractional or non-numeric "ms" reads as -1 and is refused like a negative
        // one.
        step->number = line.value(QStringLiteral("ms")).toInt(-1);
        if (step->number < 0)
            *problem = QStringLiteral("delay needs a non-negative \"ms\"");
    } else if (action == QLatin1String("wait")) {
        step->kind = ScriptStep::Kind::Wait;
        step->payload = line.value(QStringLiteral("for")).toString().toUtf8();
        if (step->payload != "config" && step->payload != "audio" &&
            step->payload != "end_of_audio")
            *problem = QStringLiteral("wait needs \"for\": config, audio or end_of_audio");
    } else if (action == QLatin1String("ack")) {
        step->kind = ScriptStep::Kind::Ack;
        // Tests for the key and not for its content, so an explicit empty message is sent as it is
        // instead of the default.
        step->message = line.contains(QStringLiteral("message"))
                            ? line.value(QStringLiteral("message")).toObject()
                            : defaultAck;
    } else if (action == QLatin1String("no_ack")) {
        step->kind = ScriptStep::Kind::NoAck;
    } else if (action == QLatin1String("close")) {
        step->kind = ScriptStep::Kind::Close;
        step->number = line.value(QStringLiteral("code")).toInt(1000);
        step->reason = line.value(QStringLiteral("reason")).toString();
    } else if (action == QLatin1String("abort")) {
        step->kind = ScriptStep::Kind::Abort;
    } else if (action == QLatin1String("echo")) {
        step->kind = ScriptStep::Kind::Echo;
    } else if (action == QLatin1String("garbage")) {
        step->kind = ScriptStep::Kind::SendRaw;
        step->payload = line.value(QStringLiteral("text")).toString().toUtf8();
        step->binary = line.value(QStringLiteral("binary")).toBool();
    } else {
        *problem = QStringLiteral("unknown action \"%1\"").arg(action);
    }
    return problem->isEmpty();
}

} // namespace

// A connection's own list replaces the defaults, it does not extend them. The reference points
// into this script and is valid only as long as the script is unchanged.
const QList<ScriptStep> &RecogniserScript::stepsFor(int connection) const {
    const auto found = byConnection.constFind(connection);
    return found != byConnection.cend() ? *found : defaults;
}

RecogniserScript RecogniserScript::parse(const QByteArray &jsonLines, QString *error) {
    RecogniserScript script;
    // Where the next step goes: the defaults until a connection marker redirects it.
    QList<ScriptStep> *target = &script.defaults;
    int lineNumber = 0;
    for (const QByteArray &raw : jsonLines.split('\n')) {
        ++lineNumber;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QJsonParseError parseError{};
        const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
        QString problem;
        if (!doc.isObject())
            problem = QStringLiteral("not a JSON object");
        const QJsonObject object = doc.object();
        // Only an object with "connection" as its sole key is a marker; with a further key it is
        // an action or a message to send.
        if (problem.isEmpty() && object.contains(QStringLiteral("connection")) &&
            object.size() == 1) {
            const int connection = object.value(QStringLiteral("connection")).toInt(0);
            if (connection < 1) {
                problem = QStringLiteral("\"connection\" must be a number from 1");
            } else {
                // The pointer leads into the hash, which may move its entries when one is added.
                // That is harmless as each insertion replaces the pointer at once. Naming the same
                // connection again continues its list.
                target = &script.byConnection[connection];
                continue;
            }
        }
        ScriptStep step;
        if (problem.isEmpty() && object.contains(QStringLiteral("action"))) {
            parseAction(object, &step, &problem);
        } else if (problem.isEmpty()) {
            step.kind = ScriptStep::Kind::Send;
            // Written out anew, so the spacing and key order of the script line are not kept; a
            // "garbage" step sends its text unaltered.
            step.payload = QJsonDocument(object).toJson(QJsonDocument::Compact);
        }
        if (!problem.isEmpty()) {
            if (error)
                *error = QStringLiteral("script line %1: %2").arg(lineNumber).arg(problem);
            // One bad line discards the whole script, including the steps already read.
            return {};
        }
        target->append(step);
    }
    if (error)
        error->clear();
    return script;
}

ScriptedRecogniser::ScriptedRecogniser(QList<ScriptStep> steps, QObject *parent)
    : QObject(parent)
    , m_steps(std::move(steps)) {
    // An ack anywhere in the list counts, even behind a delay, so that a late acknowledgement is
    // not preceded by an automatic one. This test is also the only effect of no_ack, which does
    // nothing when played.
    const bool decidesAck = std::any_of(m_steps.cbegin(), m_steps.cend(), [](const ScriptStep &s) {
        return s.kind == ScriptStep::Kind::Ack || s.kind == ScriptStep::Kind::NoAck;
    });
    if (!decidesAck)
        m_steps.prepend(ScriptStep{ScriptStep::Kind::Ack, {}, false, defaultAck, 0, {}});
}

// The sink is kept as a plain pointer and must outlive its use here.
void ScriptedRecogniser::begin(RecogniserSink &sink) {
    m_sink = &sink;
    resume();
}

void ScriptedRecogniser::configure(const QJsonObject &) {
    m_configured = true;
    resume();
}

// The content is ignored; only the arrival counts. The echo comes before resume(), so a frame that
// lets the script reach its echo step is counted but not answered: after a wait for audio followed
// by echo, the first answer is " 2".
void ScriptedRecogniser::audio(QByteArrayView) {
    m_heardAudio = true;
    ++m_framesHeard;
    if (m_echo && m_sink) {
        const QJsonObject token{{QStringLiteral("text"), QStringLiteral(" %1").arg(m_framesHeard)},
                                {QStringLiteral("is_final"), true},
                                {QStringLiteral("speaker"), 1}};
        m_sink->sendText(QJsonDocument(QJsonObject{{QStringLiteral("tokens"), QJsonArray{token}}})
                             .toJson(QJsonDocument::Compact));
    }
    resume();
}

void ScriptedRecogniser::endOfAudio() {
    m_ended = true;
    resume();
}

// The flags are never reset, so a wait for something that has already happened passes at once.
bool ScriptedRecogniser::conditionMet(const QByteArray &what) const {
    if (what == "config")
        return m_configured;
    if (what == "audio")
        return m_heardAudio;
    return m_ended;
}

void ScriptedRecogniser::resume() {
    while (m_sink && !m_delaying && m_next < m_steps.size()) {
        const ScriptStep &step = m_steps.at(m_next);
        // Tested before the step is counted as done, so the next event looks at the same wait
        // again.
        if (step.kind == ScriptStep::Kind::Wait && !conditionMet(step.payload))
            return;
        // Advanced before the step runs, so that a sink call leading back into this method goes on
        // with the next step instead of repeating this one.
        ++m_next;
        switch (step.kind) {
        case ScriptStep::Kind::Send:
            m_sink->sendText(step.payload);
            break;
        case ScriptStep::Kind::SendRaw:
            if (step.binary)
                m_sink->sendBinary(step.payload);
            else
                m_sink->sendText(step.payload);
            break;
        case ScriptStep::Kind::Delay:
            // Holds back the steps that follow even if audio or a configuration arrives meanwhile;
            // such events only set their flags. The timer is bound to this object and does not
            // fire after its destruction.
            m_delaying = true;
            QTimer::singleShot(step.number, this, [this] {
                m_delaying = false;
                resume();
            });
            return;
        case ScriptStep::Kind::Ack:
            m_sink->acknowledge(step.message);
            break;
        case ScriptStep::Kind::Close:
            m_sink->close(step.number, step.reason);
            return;
        case ScriptStep::Kind::Abort:
            m_sink->abort();
            return;
        case ScriptStep::Kind::Echo:
            m_echo = true;
            break;
        case ScriptStep::Kind::Wait:
        case ScriptStep::Kind::NoAck:
            break;
        }
    }
}

// The steps are copied, so recognisers for different connections advance independently.
std::unique_ptr<Recogniser> ScriptedRecogniserFactory::create(int connection) {
    return std::make_unique<ScriptedRecogniser>(m_script.stepsFor(connection));
}

} // namespace lexavo::server
