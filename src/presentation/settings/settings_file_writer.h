#pragma once

#include "stored_values.h"

#include <QByteArray>
#include <QFileDevice>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace lexavo {

/// The settings hold the user's notes: their file, journal and kept copies are the user's alone.
inline constexpr QFileDevice::Permissions ownerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

/// The text of a settings file holding `values` and, when given, the journal sequence it
/// includes.
QByteArray settingsFileContents(const StoredValues &values, std::optional<qint64> sequence);

/// Writes the settings file on a thread of its own, so that a change never waits for the disk.
/// Changes arriving in a burst are written once: a new snapshot replaces one still waiting, and
/// the file is written when changes have settled for a moment, or during a long burst at least
/// every so often. Each file is replaced atomically and synced.
class SettingsFileWriter {
public:
    using Values = StoredValues;
    struct Timing {
        std::chrono::milliseconds settle{250};   ///< quiet time before a write
        std::chrono::milliseconds longest{2000}; ///< most a change waits during a burst
    };
    /// Called on the writer's thread after each write with the snapshot's sequence and, when the
    /// file could not be written, a description of why.
    using Done = std::function<void(qint64 sequence, const QString &error)>;

    SettingsFileWriter(QString path, Done done, Timing timing);
    /// Writes what is still waiting, then stops.
    ~SettingsFileWriter();

    void schedule(Values values, qint64 sequence);
    /// Returns once everything scheduled so far has been written, or has failed.
    void flush();

private:
    struct Snapshot {
        Values values;
        qint64 sequence = 0;
    };
    using Clock = std::chrono::steady_clock;

    void run();
    QString write(const Snapshot &snapshot) const;

    const QString m_path;
    const Done m_done;
    const Timing m_timing;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<Snapshot> m_pending;
    Clock::time_point m_firstPending;
    Clock::time_point m_lastPending;
    bool m_urgent = false;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace lexavo
