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
    /// The chain of a mode file, read when the pipeline first starts.
    explicit ApertiumPipeline(const QString &modeFile);
    ~ApertiumPipeline();
    ApertiumPipeline(const ApertiumPipeline &) = delete;
    ApertiumPipeline &operator=(const ApertiumPipeline &) = delete;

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
    /// Loading takes seconds on a busy computer; a sentence, milliseconds.
    const std::chrono::milliseconds m_timeout{15000};
};

} // namespace lexavo::server
