#pragma once

#include "domain/session_status.h"

#include <QSignalSpy>
#include <QStringList>

/// The texts a spy on `TranscriptionStream::statusReceived` or `stalled` has seen, in order.
inline QStringList statusTexts(const QSignalSpy &spy) {
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).value<lexavo::SessionStatus>().text;
    return out;
}
