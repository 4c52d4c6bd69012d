#pragma once

#include "process_status.h"

#include <QFile>

// This process's resident memory from /proc/self/status, in kB. The server under test runs in
// this process, so this is the server's own figure.
namespace resident_memory {

inline qint64 field(const char *name) {
    return processStatusKb(QStringLiteral("self"), name);
}

inline qint64 currentKb() {
    return field("VmRSS:");
}

/// The peak since the last resetPeak().
inline qint64 peakKb() {
    return field("VmHWM:");
}

/// Starts a new peak from the current figure (Linux 4.0 and later).
inline bool resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace resident_memory
