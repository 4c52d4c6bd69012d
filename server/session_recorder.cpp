/*
 * Stamps each event with the time since the recorder was built, keeps it in memory, appends it to
 * a file if one is open, then announces it by signal. Only the file copy goes through
 * withoutCredentials; the list and the signal carry the event as given.
 */
#include "session_recorder.h"

#include <QJsonDocument>

namespace lexavo::server {

namespace {

// Credentials never reach the record file; tests in the same process read the full events.
QJsonObject withoutCredentials(QJsonObject object) {
    // The object is a copy, so the event in memory is untouched. Only the lower-case key is
    // matched; a value of 40 characters becomes <40 characters withheld>.
    QJsonObject headers = object.value(QStringLiteral("headers")).toObject();
    const auto authorization = headers.constFind(QStringLiteral("authorization"));
    if (authorization != headers.constEnd()) {
        headers.insert(QStringLiteral("authorization"),
                       QStringLiteral("<%1 characters withheld>")
                           .arg(authorization->toString().size()));
        object.insert(QStringLiteral("headers"), headers);
    }
    return object;
}

} // namespace

QJsonObject RecordedEvent::toJson() const {
    QJsonObject object = detail;
    // Inserted after the detail, so these three win over detail keys of the same name.
    object.insert(QStringLiteral("connection"), connection);
    object.insert(QStringLiteral("kind"), kind);
    object.insert(QStringLiteral("at_ms"), atMs);
    return object;
}

SessionRecorder::SessionRecorder(QObject *parent)
    : QObject(parent) {
    m_clock.start();
}

QString SessionRecorder::setOutputFile(const QString &path) {
    m_file.setFileName(path);
    // Append keeps the lines of earlier runs.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return QStringLiteral("cannot write the record file %1: %2")
            .arg(path, m_file.errorString());
    return {};
}

void SessionRecorder::record(int connection, const QString &kind, const QJsonObject &detail) {
    RecordedEvent event{connection, kind, detail, m_clock.elapsed()};
    m_events.append(event);
    if (m_file.isOpen()) {
        m_file.write(QJsonDocument(withoutCredentials(event.toJson())).toJson(QJsonDocument::Compact) + '\n');
        // Flushed per event, so lines already recorded are not lost in the buffer if the process
        // dies.
        m_file.flush();
    }
    // Emitted last, so a listener already finds the event in events().
    emit recorded(event);
}

QList<RecordedEvent> SessionRecorder::events(int connection) const {
    QList<RecordedEvent> out;
    for (const RecordedEvent &event : m_events) {
        if (event.connection == connection)
            out.append(event);
    }
    return out;
}

QStringList SessionRecorder::kinds(int connection) const {
    QStringList out;
    for (const RecordedEvent &event : m_events) {
        if (event.connection == connection)
            out.append(event.kind);
    }
    return out;
}

} // namespace lexavo::server
