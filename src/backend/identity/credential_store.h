#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

namespace lexavo {

/// Keeps one secret (the identity's refresh token, the speech service key) in the system
/// keyring. Without a usable keyring the secret lives in memory for this process only: it is
/// never written to a plain file and never printed.
class CredentialStore : public QObject {
    Q_OBJECT
public:
    /// `service` names the keyring entry's owner; tests pass their own so that a developer's
    /// real keyring entry is left alone.
    explicit CredentialStore(QString service, QObject *parent = nullptr);
    /// The same for the keyring entry `entry` of `service`.
    CredentialStore(QString service, QString entry, QObject *parent = nullptr);

    using ReadCallback = std::function<void(const std::optional<QString> &token)>;
    /// Calls back once, on this thread, with the stored token or nothing; never once
    /// `receiver` is gone (a sign-out or quit while the keyring is still answering).
    void read(QObject *receiver, ReadCallback done);
    void write(const QString &token);
    void remove();

    /// False once the keyring refused to work; the session is then kept in memory only.
    bool isKeyringUsable() const { return m_keyringUsable; }

signals:
    /// The keyring refused to work; from now on nothing outlives this process.
    void keyringUnavailable();

private:
    void keyringFailed();

    QString m_service;
    QString m_entry;
    std::optional<QString> m_memory;
    bool m_keyringUsable = true;
    quint64 m_generation = 0; ///< a write or remove makes older reads stale
};

} // namespace lexavo
