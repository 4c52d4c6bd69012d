#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace lexavo::server {

/// One Apertium translation mode kept running as the chain of its programs, fed one text at a
/// time in null-flush mode: loading a mode takes a second or two, a sentence through a running
/// chain a few milliseconds. Thread-safe; texts are translated one after another.
class ApertiumPipeline {
public:
    /// `programs`: each program of the chain with its arguments, first to last.
    explicit ApertiumPipeline(QList<QStringList> programs);
    /// The chain of a mode file, read when the pipeline first starts.
    explicit ApertiumPipeline(const QString &modeFile);
    ~ApertiumPipeline();
    ApertiumPipeline(const ApertiumPipeline &) = delete;
    ApertiumPipeline &operator=(const ApertiumPipeline &) = delete;

    /// The chain of a mode file in null-flush mode, as `apertium-wblank-mode -z` writes it.
    static std::optional<QList<QStringList>> programsOfMode(const QString &modeFile,
                                                            QString *error);
    /// Splits a mode's shell pipeline into programs and arguments. Only what mode files use is
    /// understood (words, single quotes, "|", $1 for the generator option, $2 for the tagger's).
    static std::optional<QList<QStringList>> parsePipeline(const QString &script);

    /// Starts the programs and has them translate a first text on a thread of its own, so that
    /// the loading is done before the first real text arrives. Returns at once.
    void warmUp();
    /// Whether the running chain has answered (a translation now takes milliseconds).
    bool isWarm() const { return m_warm; }
    /// The translation, or nothing with `error` set. A chain that died is started again once;
    /// one that does not answer within the timeout is killed and started again next time.
    std::optional<QString> translate(const QString &text, QString *error);

    /// Process ids of the running chain (empty when stopped).
    std::vector<pid_t> processIds() const;
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

private:
    enum class Exchange { Answered, Died, TimedOut };

    bool oneEndedLocked() const;
    bool startLocked(QString *error);
    void stopLocked();
    Exchange exchangeLocked(const QByteArray &request, QByteArray *answer);

    QList<QStringList> m_programs;
    const QString m_modeFile;
    mutable std::mutex m_mutex;
    std::atomic<bool> m_warm{false};
    std::thread m_warmer;
    std::vector<pid_t> m_pids;
    int m_input = -1;  ///< our end of the first program's standard input
    int m_output = -1; ///< our end of the last program's standard output
    std::chrono::milliseconds m_timeout{15000};
};

/// Apertium's stream format reserves a few characters; a text is escaped before it goes in and
/// the translation is cleaned of the marks the generator leaves.
QByteArray escapeForApertium(const QString &text);
QString cleanApertiumOutput(const QByteArray &output);

} // namespace lexavo::server
