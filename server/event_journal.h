#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

namespace lexavo::server {

/// One thing the server saw or did on a connection.
struct RecordedEvent {
    int connection = 0;
    QString kind; ///< open, auth, auth_refused, config, ping, text, wav_header, audio,
                  ///< end_of_audio, close, api_request
    QJsonObject detail;
    qint64 atMs = 0; ///< since the journal started, on a monotonic clock

    QJsonObject toJson() const;
};

/// The journal of what happened on the server's connections (not their audio): keeps the latest
/// events in memory (for tests in the same process) and, when given a file (--record), appends
/// each as one JSON line. Credentials never reach the file.
class EventJournal : public QObject {
    Q_OBJECT
public:
    /// A few hundred bytes an event: at most some 20 MB, more than any test produces.
    static constexpr qsizetype defaultRetainedEvents = 100000;

    explicit EventJournal(QObject *parent = nullptr);

    /// Returns a description of the failure, or an empty text.
    QString setOutputFile(const QString &path);
    /// How many of the latest events stay in memory; 0 keeps none (a server nobody inspects).
    void setRetainedEvents(qsizetype count);
    void record(int connection, const QString &kind, const QJsonObject &detail = {});

    const QList<RecordedEvent> &events() const { return m_events; }
    QList<RecordedEvent> events(int connection) const;
    QStringList kinds(int connection) const;
    int connectionCount() const { return m_connections; }
    void noteConnection(int connection) { m_connections = std::max(m_connections, connection); }
    /// Events let go of to stay within the retained count.
    qsizetype droppedEvents() const { return m_dropped; }

    /// The object with the value of every credential-like key ("token", "api_key",
    /// "authorization", ...) replaced by a marker that gives only its length, at any depth.
    static QJsonObject withoutSecrets(const QJsonObject &object);

signals:
    void recorded(const lexavo::server::RecordedEvent &event);

private:
    QList<RecordedEvent> m_events;
    qsizetype m_retained = defaultRetainedEvents;
    qsizetype m_dropped = 0;
    QFile m_file;
    QElapsedTimer m_clock;
    int m_connections = 0;
};

} // namespace lexavo::server
