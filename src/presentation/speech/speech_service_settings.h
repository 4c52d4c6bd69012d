#pragma once

#include "domain/engine_languages.h"
#include "domain/speech_key.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <optional>

namespace lexavo {

class PreferenceStore;
class VoiceEnrolment;

/// Where the speech service key is kept: the desktop keyring, or this process's memory when
/// there is none. Never a file, a log line, a command line or an environment.
struct KeyStorage {
    std::function<void(std::function<void(const std::optional<QString> &key)>)> read;
    std::function<void(const QString &key)> write;
    std::function<void()> remove;
    /// False once the keyring refused to work: the key then lasts for this run only.
    std::function<bool()> remembers;
};

/// How speech is recognised "On this computer", and the user's own speech service key: the
/// choice (remembered), the key (kept by `KeyStorage`), its check, and which backend the
/// app's own server should run. A change takes effect when no session runs, so a running
/// session is never cut: the app asks `backendWanted` after each change and at each stop.
class SpeechServiceSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the speech service settings.")
    Q_MOC_INCLUDE("presentation/speech/voice_enrolment.h")
    /// The choice: the speech service with the user's key, or this computer's own engine.
    Q_PROPERTY(bool usesService READ usesService WRITE setUsesService NOTIFY changed)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY changed)
    /// A pasted key not yet checked; it is never stored as it is typed.
    Q_PROPERTY(QString keyDraft READ keyDraft WRITE setKeyDraft NOTIFY keyDraftChanged)
    Q_PROPERTY(CheckState checkState READ checkState NOTIFY checkChanged)
    /// What the last check found, in words; empty before any.
    Q_PROPERTY(QString checkMessage READ checkMessage NOTIFY checkChanged)
    /// What holds the choice back: the key that cannot be remembered, the session that runs.
    Q_PROPERTY(QString note READ note NOTIFY changed)
    /// Whether the server serves the speech service right now.
    Q_PROPERTY(bool servesService READ servesService NOTIFY changed)
    /// Adapting this computer's engine to the user's voice; null where the app has none.
    Q_PROPERTY(lexavo::VoiceEnrolment *voice READ voice CONSTANT)

public:
    enum class CheckState { None, Checking, Works, Refused, AccountLimit, Unreachable, Failed };
    Q_ENUM(CheckState)

    SpeechServiceSettings(PreferenceStore &store, KeyStorage storage, KeyChecker checker,
                          QObject *parent = nullptr);

    bool usesService() const { return m_usesService; }
    void setUsesService(bool uses);
    bool hasKey() const { return m_key.has_value(); }
    QString keyDraft() const { return m_keyDraft; }
    void setKeyDraft(const QString &draft);
    CheckState checkState() const { return m_checkState; }
    QString checkMessage() const { return m_checkMessage; }
    QString note() const;
    bool servesService() const { return m_serves == Recognition::SpeechService; }
    VoiceEnrolment *voice() const { return m_voice; }
    /// Set once, before the views see the settings.
    void setVoice(VoiceEnrolment *voice) { m_voice = voice; }

    /// Checks the pasted key in a short session; a key the service takes (or could not be
    /// asked about) is kept, a refused one is not.
    Q_INVOKABLE void checkKey();
    /// Forgets the key; recognition falls back to this computer.
    Q_INVOKABLE void removeKey();

    /// Calls `ready` once the stored key has been read (at once if it has been).
    void whenLoaded(std::function<void()> ready);
    /// The key, for the app's own server only.
    QString key() const { return m_key.value_or(QString()); }
    /// What the app's own server should run now.
    Recognition wanted() const;
    /// What it runs, and what that serves; said by the app whenever it is (re)started.
    void setServing(Recognition serves, const EngineLanguages &languages);
    const EngineLanguages &servedLanguages() const { return m_languages; }
    /// A session starts or stops. The end of a session lets a waiting change happen.
    void setSessionRunning(bool running);
    /// The service cannot be reached: this computer recognises until the session ends.
    void recogniseHereForNow();
    /// The keyring refused to work: said once, the key lives for this run only.
    void keyringUnavailable();

signals:
    void changed();
    void keyDraftChanged();
    void checkChanged();
    /// The server should now run `wanted()`; emitted only while no session runs, or for
    /// `recogniseHereForNow`.
    void backendWanted();
    /// The server runs something else now (`servesService`, `servedLanguages`).
    void servingChanged();
    /// A text to show once on the workspace's banner.
    void noticeGiven(const QString &text);

private:
    static QString keyringMissingText();
    void keep(const QString &key);
    void reconsider();
    void setCheck(CheckState state, const QString &message);

    PreferenceStore &m_store;
    KeyStorage m_storage;
    KeyChecker m_checker;
    bool m_usesService = false;
    std::optional<QString> m_key;
    QString m_keyDraft;
    bool m_loaded = false;
    std::vector<std::function<void()>> m_waiting;
    CheckState m_checkState = CheckState::None;
    QString m_checkMessage;
    quint64 m_checkGeneration = 0;
    Recognition m_serves = Recognition::ThisComputer;
    EngineLanguages m_languages;
    bool m_sessionRunning = false;
    bool m_hereForNow = false;
    bool m_toldKeyringMissing = false;
    VoiceEnrolment *m_voice = nullptr;
};

} // namespace lexavo
