#pragma once

#include "recogniser.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>

namespace lexavo::server {

/// One step of a recogniser script.
struct ScriptStep {
    enum class Kind { Send, SendRaw, Delay, Wait, Ack, NoAck, Close, Abort, Echo };
    Kind kind = Kind::Send;
    QByteArray payload; ///< Send, SendRaw: the frame; Wait: "config", "audio" or "end_of_audio"
    bool binary = false;
    QJsonObject message; ///< Ack: the acknowledgement object
    int number = 0;      ///< Delay: milliseconds; Close: the code
    QString reason;      ///< Close
};

/// A parsed JSON Lines script: steps for every connection, or for one connection by number.
struct RecogniserScript {
    QList<ScriptStep> defaults;
    QHash<int, QList<ScriptStep>> byConnection;

    const QList<ScriptStep> &stepsFor(int connection) const;
    /// Parses the script; on a bad line, `error` names the line and the problem.
    static RecogniserScript parse(const QByteArray &jsonLines, QString *error);
};

/// Plays a script: token batches, delays and faults, waiting for the client where told.
/// Without an explicit ack step the connection is acknowledged at once.
///
/// Script lines (JSON Lines; blank lines and lines starting with # are skipped):
///   {"connection":N}                     the following lines are connection N's own; lines
///                                        before any such marker serve every other connection
///   any object without "action"          sent as one text frame, e.g. {"tokens":[...]},
///                                        {"error":"busy"}, {"error_code":503},
///                                        {"type":"soniox_disconnected"}
///   {"action":"ack","message":{...}}     the acknowledgement (default {"status":"authenticated"})
///   {"action":"no_ack"}                  never acknowledge
///   {"action":"delay","ms":N}            e.g. before "ack" for a slow accept
///   {"action":"wait","for":"config"|"audio"|"end_of_audio"}
///   {"action":"garbage","text":"...","binary":false}   a raw frame, JSON or not
///   {"action":"close","code":1011,"reason":"..."}      a closing handshake
///   {"action":"abort"}                   drop the connection without a closing handshake
///   {"action":"echo"}                    from now on, answer the n-th audio frame with one final
///                                        token " n" (counting from 1), for latency measurements
class ScriptedRecogniser : public QObject, public Recogniser {
    Q_OBJECT
public:
    explicit ScriptedRecogniser(QList<ScriptStep> steps, QObject *parent = nullptr);

    void begin(RecogniserSink &sink) override;
    void configure(const QJsonObject &config) override;
    void audio(QByteArrayView pcm16) override;
    void endOfAudio() override;

private:
    void resume();
    bool conditionMet(const QByteArray &what) const;

    QList<ScriptStep> m_steps;
    RecogniserSink *m_sink = nullptr;
    qsizetype m_next = 0;
    bool m_delaying = false;
    bool m_configured = false;
    bool m_heardAudio = false;
    bool m_ended = false;
    bool m_echo = false;
    quint64 m_framesHeard = 0;
};

class ScriptedRecogniserFactory : public RecogniserFactory {
public:
    explicit ScriptedRecogniserFactory(RecogniserScript script = {})
        : m_script(std::move(script)) {}
    std::unique_ptr<Recogniser> create(int connection) override;

private:
    const RecogniserScript m_script;
};

} // namespace lexavo::server
