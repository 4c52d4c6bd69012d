#pragma once

#include <QFile>
#include <QString>

/// A figure in kB from /proc/<pid>/status ("VmRSS:", "VmHWM:"); `pid` "self" is this process.
/// -1 when it cannot be read.
inline qint64 processStatusKb(const QString &pid, const char *field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
