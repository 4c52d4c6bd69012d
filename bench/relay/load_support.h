#pragma once

// What the relay load benchmarks share: numbered, time-stamped audio frames, a process's CPU
// and memory from /proc, an event loop that sleeps, and percentiles.

#include "fake_speech_service.h"
#include "process_status.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <ctime>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace lexavo::bench {

constexpr int frameBytes = 3200; // 100 ms of 16 kHz mono

inline qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A frame says who sent it, its number and when: [client u32][number u32][sent ns i64].
inline QByteArray frame(quint32 client, quint32 number) {
    QByteArray pcm(frameBytes, '\0');
    qToLittleEndian(client, pcm.data());
    qToLittleEndian(number, pcm.data() + 4);
    qToLittleEndian(monotonicNs(), pcm.data() + 8);
    return pcm;
}

struct ProcessTimes {
    double cpuSeconds = 0;
    qint64 residentKb = 0;
};

inline ProcessTimes sample(qint64 pid) {
    ProcessTimes out;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // utime and stime are fields 14 and 15 of the whole line, 12 and 13 after the name.
        out.cpuSeconds = double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) /
                         double(sysconf(_SC_CLK_TCK));
    }
    out.residentKb = processStatusKb(QString::number(pid), "VmRSS:");
    return out;
}

// Runs the event loop for `ms`, sleeping while nothing happens: processEvents alone would spin
// and take the core the server needs.
inline void pump(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

inline double percentileMs(QList<qint64> ns, double p) {
    if (ns.isEmpty())
        return -1;
    std::sort(ns.begin(), ns.end());
    return double(ns.at(std::min<qsizetype>(ns.size() - 1, qsizetype(p * double(ns.size()))))) /
           1e6;
}

// A stand-in that answers every frame with one final token, its number in the stream.
inline FakeSpeechService::Behaviour echoing() {
    FakeSpeechService::Behaviour behaviour;
    behaviour.echo = true;
    return behaviour;
}

// Every client holds sockets; hundreds of them need more descriptors than the default.
inline void raiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Runs the event loop until every client is done, or half a minute past their streaming time.
template<typename Client>
bool runClients(std::vector<std::unique_ptr<Client>> &clients, int seconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < qint64(seconds + 30) * 1000) {
        pump(50);
        if (std::all_of(clients.cbegin(), clients.cend(), [](const auto &c) { return c->done(); }))
            return true;
    }
    return false;
}

} // namespace lexavo::bench
