/*
 * Records events in a bounded list in memory and, once a file is open, as one JSON line each.
 * record() stamps the event, stores it, writes it and then emits it. Only the file line passes
 * through withoutSecrets(); the list and the signal carry the detail as it was given.
 */
#include "event_journal.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace lexavo::server {

namespace {

// The whole key must match, ignoring case: "API_Key" does, "token_count" does not.
bool isCredentialKey(const QString &key) {
    static const QStringList names{QStringLiteral("token"),         QStringLiteral("id_token"),
                                   QStringLiteral("idtoken"),       QStringLiteral("access_token"),
                                   QStringLiteral("refresh_token"), QStringLiteral("api_key"),
                                   QStringLiteral("apikey"),        QStringLiteral("authorization"),
                                   QStringLiteral("password"),      QStringLiteral("secret")};
    return names.contains(key.toLower());
}

// Calls withoutSecrets() for objects and itself for array elements, which together reach any
// depth.
QJsonValue withoutSecretsIn(const QJsonValue &value) {
    if (value.isObject())
        return EventJournal::withoutSecrets(value.toObject());
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &element : value.toArray())
            array.append(withoutSecretsIn(element));
        return array;
    }
    return value;
}

} // namespace

QJsonObject RecordedEvent::toJson() const {
    // The detail goes in first, so the event's own three keys replace any of the same name.
    QJsonObject object = detail;
    object.insert(QStringLiteral("connection"), connection);
    object.insert(QStringLiteral("kind"), kind);
    object.insert(QStringLiteral("at_ms"), atMs);
    return object;
}

EventJournal::EventJournal(QObject *parent)
    : QObject(parent) {
    m_clock.start();
}

QString EventJournal::setOutputFile(const QString &path) {
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return QStringLiteral("cannot write the record file %1: %2")
            .arg(path, m_file.errorString());
    return {};
}

// Trims at once: with 50 events held, a count of 20 drops the oldest 30. Negative counts act as 0.
void EventJournal::setRetainedEvents(qsizetype count) {
    m_retained = std::max<qsizetype>(0, count);
    if (m_events.size() > m_retained) {
        m_dropped += m_events.size() - m_retained;
        m_events.remove(0, m_events.size() - m_retained);
    }
}

QJsonObject EventJournal::withoutSecrets(const QJsonObject &object) {
    QJsonObject out;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // {"token": "abcd"} becomes "<withheld: 4 characters>". An object or array under such a
        // key is walked instead.
        if (isCredentialKey(it.key()) && it.value().isString())
            out.insert(
                it.key(),
                QStringLiteral("<withheld: %1 characters>").arg(it.value().toString().size()));
        else
            out.insert(it.key(), withoutSecretsIn(it.value()));
    }
    return out;
}

void EventJournal::record(int connection, const QString &kind, const QJsonObject &detail) {
    const RecordedEvent event{connection, kind, detail, m_clock.elapsed()};
    if (m_retained > 0) {
        // Let go of a tenth at once, so that a long run does not shift the list every event.
        if (m_events.size() >= m_retained) {
            // At 100000 retained, a full list loses 10000 and goes on with 90001. The minimum of 1
            // matters below 10, where the division gives 0.
            const qsizetype drop = std::max<qsizetype>(1, m_retained / 10);
            m_events.remove(0, drop);
            m_dropped += drop;
        }
        m_events.append(event);
    } else {
        ++m_dropped;
    }
    if (m_file.isOpen()) {
        m_file.write(QJsonDocument(withoutSecrets(event.toJson())).toJson(QJsonDocument::Compact) +
                     '\n');
        // Flushed per event, so the line does not sit in this process's buffer if it ends
        // abruptly.
        m_file.flush();
    }
    emit recorded(event);
}

QList<RecordedEvent> EventJournal::events(int connection) const {
    QList<RecordedEvent> out;
    for (const RecordedEvent &event : m_events) {
        if (event.connection == connection)
            out.append(event);
    }
    return out;
}

// Same order as events(connection), so the indexes correspond.
QStringList EventJournal::kinds(int connection) const {
    QStringList out;
    for (const RecordedEvent &event : m_events) {
        if (event.connection == connection)
            out.append(event.kind);
    }
    return out;
}

} // namespace lexavo::server
