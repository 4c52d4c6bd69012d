/*
 * Gives the limits names, so that they can be listed, set and read as text. One table ties each
 * name to its member of ServerLimits, its unit and its minimum; settings(), set() and value() all
 * work from it, so a limit becomes available to them by gaining a row.
 */
#include "server_limits.h"

#include <limits>

namespace lexavo::server {

namespace {

// Exactly one of the three member pointers is set in each row, and it decides the type of the
// limit. set() and value() try bytes, then duration, and take count without a test, so a row with
// none would dereference a null pointer. The minimum is in the setting's own unit.
struct Field {
    ServerLimits::Setting setting;
    qint64 ServerLimits::*bytes = nullptr;
    std::chrono::milliseconds ServerLimits::*duration = nullptr;
    int ServerLimits::*count = nullptr;
    qint64 minimum = 1;
};

const QList<Field> &fields() {
    using L = ServerLimits;
    // Built once and never changed, so the pointers that find() returns remain valid. The order of
    // the rows is the order in which settings() lists them.
    static const QList<Field> table{
        {{QStringLiteral("max-text-message"), QStringLiteral("bytes"),
          QStringLiteral("largest text message on the socket")},
         &L::maxTextMessageBytes,
         nullptr,
         nullptr,
         1024},
        {{QStringLiteral("max-audio-frame"), QStringLiteral("bytes"),
          QStringLiteral("largest audio frame on the socket")},
         &L::maxAudioFrameBytes,
         nullptr,
         nullptr,
         1024},
        {{QStringLiteral("max-request-body"), QStringLiteral("bytes"),
          QStringLiteral("largest HTTP request body")},
         &L::maxRequestBodyBytes,
         nullptr,
         nullptr,
         1024},
        {{QStringLiteral("max-request-head"), QStringLiteral("bytes"),
          QStringLiteral("largest HTTP request line and headers")},
         &L::maxRequestHeadBytes,
         nullptr,
         nullptr,
         1024},
        {{QStringLiteral("request-timeout"), QStringLiteral("ms"),
          QStringLiteral("time for a whole HTTP request or the socket upgrade")},
         nullptr,
         &L::requestTimeout,
         nullptr,
         10},
        {{QStringLiteral("auth-timeout"), QStringLiteral("ms"),
          QStringLiteral("time from the socket upgrade to the auth message")},
         nullptr,
         &L::authTimeout,
         nullptr,
         10},
        {{QStringLiteral("session-idle-timeout"), QStringLiteral("ms"),
          QStringLiteral("a session silent this long is closed")},
         nullptr,
         &L::sessionIdleTimeout,
         nullptr,
         10},
        {{QStringLiteral("max-unauthenticated"), QStringLiteral("connections"),
          QStringLiteral("unauthenticated connections, server-wide")},
         nullptr,
         nullptr,
         &L::maxUnauthenticated,
         1},
        {{QStringLiteral("max-unauthenticated-per-peer"), QStringLiteral("connections"),
          QStringLiteral("unauthenticated connections from one address")},
         nullptr,
         nullptr,
         &L::maxUnauthenticatedPerPeer,
         1},
        {{QStringLiteral("max-sessions-per-user"), QStringLiteral("sessions"),
          QStringLiteral("transcription sessions one user may have open")},
         nullptr,
         nullptr,
         &L::maxSessionsPerUser,
         1},
    };
    return table;
}

// Names must match exactly, including case; an unknown one gives null.
const Field *find(const QString &name) {
    for (const Field &field : fields()) {
        if (field.setting.name == name)
            return &field;
    }
    return nullptr;
}

} // namespace

QList<ServerLimits::Setting> ServerLimits::settings() {
    QList<Setting> out;
    for (const Field &field : fields())
        out.append(field.setting);
    return out;
}

QString ServerLimits::set(const QString &name, const QString &text) {
    const Field *field = find(name);
    if (!field)
        return QStringLiteral("unknown limit \"%1\"").arg(name);
    bool ok = false;
    // Fails on empty text, a fraction, a suffix as in "10s" and a number too large for 64 bits.
    const qint64 number = text.trimmed().toLongLong(&ok);
    // Both branches come to 2147483647, so byte sizes and durations are held to the same ceiling
    // as counts although their members are wider.
    const qint64 maximum =
        field->count ? std::numeric_limits<int>::max() : std::numeric_limits<qint32>::max();
    // Refused before anything is written, so the limit keeps its earlier value. For
    // max-text-message, "1000" is below the minimum of 1024 and refused, while " 2048 " is trimmed
    // and stored.
    if (!ok || number < field->minimum || number > maximum)
        return QStringLiteral("limit %1 must be a whole number of %2 from %3 to %4")
            .arg(name, field->setting.unit)
            .arg(field->minimum)
            .arg(maximum);
    if (field->bytes)
        this->*field->bytes = number;
    else if (field->duration)
        this->*field->duration = std::chrono::milliseconds(number);
    else
        this->*field->count = int(number);
    return {};
}

// An unknown name gives -1, which set() can never store because every minimum is at least 1.
qint64 ServerLimits::value(const QString &name) const {
    const Field *field = find(name);
    if (!field)
        return -1;
    if (field->bytes)
        return this->*field->bytes;
    if (field->duration)
        return (this->*field->duration).count();
    return this->*field->count;
}

} // namespace lexavo::server
