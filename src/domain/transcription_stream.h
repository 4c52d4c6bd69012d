#pragma once

#include "audio_devices.h"
#include "choices.h"
#include "level_meter.h"
#include "session_status.h"
#include "text_result.h"
#include "transcription_token.h"
#include "websocket_config.h"

#include <QObject>

namespace lexavo {

/// The transcription socket client as the session controller uses it. Its signals are
/// emitted on the main thread and never carry failures other than as status reports.
class TranscriptionStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(const WebSocketConfig &config, AudioSource source,
                       TokenProvider tokenProvider) = 0;
    virtual void stop() = 0;
    /// The devices the capture records from; during a session it moves to them at once and the
    /// session goes on.
    virtual void setAudioDevices(const AudioDeviceChoice &devices) { m_devices = devices; }
    const AudioDeviceChoice &audioDevices() const { return m_devices; }

    /// The level of what the session captures, measured on the capture thread.
    LevelMeter &levelMeter() { return m_levelMeter; }

signals:
    void tokensReceived(const lexavo::TokenBatch &batch);
    void statusReceived(const lexavo::SessionStatus &status);
    /// The session sends nothing and will not recover on its own (it gave up reconnecting), or
    /// has waited too long for the backend or for audio; `cause` says why, for the user.
    void stalled(const lexavo::SessionStatus &cause);
    /// A stall that was waiting for the backend or for audio is over.
    void resumed();
    /// After `stop`: the backend has sent the words that the end of audio made final (or there
    /// was nothing to wait for, or the wait ran out). Nothing more arrives for this session.
    void stopped();

private:
    AudioDeviceChoice m_devices;
    LevelMeter m_levelMeter;
};

} // namespace lexavo
