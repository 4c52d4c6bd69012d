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
                  ///< end_of_audio, close
    QJsonObject detail;
    qint64 atMs = 0; ///< since the recorder started, on a monotonic clock

    QJsonObject toJson() const;
};

/// Keeps every event in memory and, when given a file, appends each as one JSON line.
class SessionRecorder : public QObject {
    Q_OBJECT
public:
    explicit SessionRecorder(QObject *parent = nullptr);

    /// Returns a description of the failure, or an empty text.
    QString setOutputFile(const QString &path);
    void record(int connection, const QString &kind, const QJsonObject &detail = {});

    const QList<RecordedEvent> &events() const { return m_events; }
    QList<RecordedEvent> events(int connection) const;
    QStringList kinds(int connection) const;
    int connectionCount() const { return m_connections; }
    void noteConnection(int connection) { m_connections = std::max(m_connections, connection); }

signals:
    void recorded(const lexavo::server::RecordedEvent &event);

private:
    QList<RecordedEvent> m_events;
    QFile m_file;
    QElapsedTimer m_clock;
    int m_connections = 0;
};

} // namespace lexavo::server
