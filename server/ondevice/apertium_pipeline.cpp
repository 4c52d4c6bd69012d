/*
 * Keeps the programs of a translation mode running as a chain of child processes and passes texts
 * through it one by one, each ended by a null byte. translate starts the chain if none is running,
 * sends the text and reads up to the null that comes back; a chain that died or timed out is
 * stopped, which clears m_pids and so makes the next start build a new one. The methods ending in
 * Locked expect the caller to hold m_mutex, which translate keeps for the whole exchange so that
 * answers cannot mix.
 */
#include "apertium_pipeline.h"

#include "apertium_mode.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace lexavo::server {

namespace {

using Clock = std::chrono::steady_clock;

// The reset to -1 makes a second call harmless; without it, a number since reused for another file
// could be closed.
void closeFd(int &fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Starts one program of the chain reading `input` and writing `output`; both are closed here.
pid_t spawnProgram(const QStringList &program, int input, int output, int errors, pid_t group,
                   QString *error) {
    // The copies made by dup2 survive the exec, while the originals are close-on-exec and vanish.
    // No program thus holds a stray pipe end that would hide the end of input from its reader.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // One process group per chain, and the default SIGPIPE so a program whose reader went away
    // ends instead of spinning.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setpgroup(&attributes, group);
    // The signal and group settings above take effect only with these flags. Group 0 makes the
    // program the leader of a new group.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

    // argv points into these arrays, so they must live until the spawn call returns.
    std::vector<QByteArray> words;
    for (const QString &word : program)
        words.push_back(word.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    // Returns the error number itself instead of setting errno. The search follows PATH.
    const int failed = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(input);
    ::close(output);
    if (failed != 0) {
        *error = QStringLiteral("cannot start %1: %2")
                     .arg(program.first(), QString::fromLocal8Bit(std::strerror(failed)));
        return 0;
    }
    return pid;
}

} // namespace

ApertiumPipeline::ApertiumPipeline(const QString &modeFile)
    : m_modeFile(modeFile) {}

// Joins before locking: the warming thread needs m_mutex to finish, so the other order could wait
// forever.
ApertiumPipeline::~ApertiumPipeline() {
    if (m_warmer.joinable())
        m_warmer.join();
    const std::lock_guard lock(m_mutex);
    stopLocked();
}

void ApertiumPipeline::warmUp() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_warmer.joinable())
            return; // warmed once; a restarted chain warms with its next text
        m_warmer = std::thread([this] {
            QString error;
            translate(QStringLiteral("Hello."), &error);
        });
    }
}

// The escaping drops nulls from the text, so the one added here is the only one: "Hi" is sent as
// "Hi", a newline and a null.
std::optional<QString> ApertiumPipeline::translate(const QString &text, QString *error) {
    const std::lock_guard lock(m_mutex);
    // The blank before the null lets every program of the chain see the text as complete.
    QByteArray request = escapeForApertium(text);
    // Only a text with words can lose them; one without may well come back empty.
    const bool hasWords = !QString::fromUtf8(request).trimmed().isEmpty();
    request.append('\n');
    request.append('\0');
    // The first round may meet a chain that died since the last text; the second runs on a fresh
    // one. A failed start is not repeated.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!startLocked(error))
            return std::nullopt;
        QByteArray answer;
        Exchange outcome = exchangeLocked(request, &answer);
        const QString translation = cleanApertiumOutput(answer);
        // A chain with one program gone answers with what the rest flush on their way out,
        // nothing, possibly before the dead program can be seen to have ended.
        const bool lostText = translation.isEmpty() && hasWords && attempt == 0;
        // An empty answer to a text with words counts as a death in the first round only. If a
        // fresh chain also answers with nothing and its programs still run, the empty translation
        // is returned.
        if (outcome == Exchange::Answered && (lostText || oneEndedLocked()))
            outcome = Exchange::Died;
        switch (outcome) {
        case Exchange::Answered:
            m_warm = true;
            return translation;
        case Exchange::TimedOut:
            // A chain left running could deliver this answer late, and it would be taken for that
            // of the next text.
            stopLocked();
            *error = QStringLiteral("The translation did not finish in time.");
            return std::nullopt;
        case Exchange::Died:
            stopLocked();
            break;
        }
    }
    *error = QStringLiteral("The translation program stopped.");
    return std::nullopt;
}

// Waits for a translation in progress, since translate holds the mutex throughout.
std::vector<pid_t> ApertiumPipeline::processIds() const {
    const std::lock_guard lock(m_mutex);
    return m_pids;
}

// waitpid gives 0 for a program still running, its id when it has just ended, and -1 when it was
// already reaped, so a repeated call still reports the end. An empty chain gives false.
bool ApertiumPipeline::oneEndedLocked() const {
    return std::any_of(m_pids.cbegin(), m_pids.cend(),
                       [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool ApertiumPipeline::startLocked(QString *error) {
    if (oneEndedLocked())
        stopLocked();
    if (!m_pids.empty())
        return true;
    // Kept across restarts, so the mode file is read again only if reading it failed.
    if (m_programs.isEmpty()) {
        std::optional<QList<QStringList>> programs = programsOfMode(m_modeFile, error);
        if (!programs)
            return false;
        m_programs = std::move(*programs);
    }
    // Our two ends are sockets so that writing to a chain that died reports an error instead
    // of raising SIGPIPE in the server.
    int inputEnds[2];
    int outputEnds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputEnds) != 0) {
        *error = QStringLiteral("cannot connect to the translation program");
        return false;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, outputEnds) != 0) {
        ::close(inputEnds[0]);
        ::close(inputEnds[1]);
        *error = QStringLiteral("cannot connect to the translation program");
        return false;
    }
    // Stored before the programs start, so that stopLocked can close both ends if a later step
    // fails.
    m_input = inputEnds[0];
    m_output = outputEnds[0];
    int errors = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    int readFrom = inputEnds[1];
    int lastOutput = outputEnds[1];
    pid_t group = 0;
    // With programs A, B and C, A reads our input socket and writes pipe 1, B reads pipe 1 and
    // writes pipe 2, and C reads pipe 2 and writes our output socket.
    for (qsizetype i = 0; i < m_programs.size(); ++i) {
        int writeTo = lastOutput;
        int nextRead = -1;
        if (i + 1 < m_programs.size()) {
            int link[2];
            if (::pipe2(link, O_CLOEXEC) != 0) {
                ::close(readFrom);
                closeFd(lastOutput);
                closeFd(errors);
                stopLocked();
                *error = QStringLiteral("cannot link the translation programs");
                return false;
            }
            nextRead = link[0];
            writeTo = link[1];
        } else {
            // spawnProgram closes it from here on, so the failure path below must not close it
            // again.
            lastOutput = -1; // handed to the last program
        }
        const pid_t pid = spawnProgram(m_programs.at(i), readFrom, writeTo, errors, group, error);
        // spawnProgram has already closed readFrom and writeTo; what remains is the next pipe's
        // read end and, before the last program, lastOutput.
        if (pid == 0) {
            if (nextRead >= 0)
                ::close(nextRead);
            closeFd(lastOutput);
            closeFd(errors);
            stopLocked();
            return false;
        }
        if (group == 0)
            group = pid;
        m_pids.push_back(pid);
        readFrom = nextRead;
    }
    closeFd(errors);
    return true;
}

// Closing the input ends the first program, whose exit ends the input of the next, and so on down
// the chain. The two seconds are shared by the whole chain. With no programs running it returns at
// once.
void ApertiumPipeline::stopLocked() {
    m_warm = false;
    // Without input the programs finish and exit; one that hangs is killed after a grace time.
    closeFd(m_input);
    closeFd(m_output);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    std::vector<pid_t> running = m_pids;
    while (!running.empty() && Clock::now() < deadline) {
        std::erase_if(running, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
        if (!running.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The blocking wait after the kill reaps the program, so no zombie stays behind.
    for (const pid_t pid : running) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    m_pids.clear();
}

ApertiumPipeline::Exchange ApertiumPipeline::exchangeLocked(const QByteArray &request,
                                                            QByteArray *answer) {
    // Writing and reading together: a long text must not fill both pipes and stall.
    const auto deadline = Clock::now() + m_timeout;
    qsizetype sent = 0;
    answer->clear();
    while (true) {
        // Worked out anew on each pass, so interrupted or partial transfers cannot stretch the
        // total time.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return Exchange::TimedOut;
        pollfd fds[2] = {{m_output, POLLIN, 0}, {m_input, POLLOUT, 0}};
        // Once the request is sent, the input is no longer polled: a writable socket would wake
        // poll at once and the loop would spin.
        const nfds_t count = sent < request.size() ? 2 : 1;
        const int ready = ::poll(fds, count, int(left.count()));
        if (ready < 0 && errno != EINTR)
            return Exchange::Died;
        if (ready <= 0)
            continue;
        if (count == 2 && fds[1].revents != 0) {
            const ssize_t written =
                ::send(m_input, request.constData() + sent, size_t(request.size() - sent),
                       MSG_NOSIGNAL | MSG_DONTWAIT);
            if (written < 0 && errno != EAGAIN && errno != EINTR)
                return Exchange::Died;
            if (written > 0)
                sent += written;
        }
        // Tests for any event, not just POLLIN, so that a hang-up also reaches recv, which then
        // reports the end as 0.
        if (fds[0].revents != 0) {
            char buffer[4096];
            const ssize_t got = ::recv(m_output, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
                return Exchange::Died;
            if (got > 0) {
                answer->append(buffer, got);
                // A null ends the answer even if it came in several reads. "Hola.", a newline and
                // a null are cut to 6 bytes, and cleanApertiumOutput then trims the newline.
                const qsizetype end = answer->indexOf('\0');
                if (end >= 0) {
                    answer->truncate(end);
                    return Exchange::Answered;
                }
            }
        }
    }
}

} // namespace lexavo::server
