#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <mutex>

namespace lexavo::server {

class SpeechDecoder;

/// The transform of the speech model made for this computer's user, if they made one: each
/// session reads it anew, so a new one or a forgotten one counts from the next session on. One
/// that is damaged or was made for another model is ignored with a warning.
class VoiceProfile {
public:
    VoiceProfile(QString transformFile, QString acousticModel);

    /// Adapts `decoder` to the user's voice when there is a usable transform; says in the log why
    /// a transform is ignored. Thread-safe.
    bool applyTo(SpeechDecoder &decoder) const;

    QString transformFile() const { return m_transformFile; }

private:
    QByteArray fingerprint() const;
    QList<int> modelStreams() const;

    const QString m_transformFile;
    const QString m_acousticModel;
    mutable std::once_flag m_fingerprinted;
    mutable QByteArray m_fingerprint;
    mutable QString m_fingerprintProblem;
};

} // namespace lexavo::server
