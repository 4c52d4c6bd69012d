#pragma once

#include "choices.h"
#include "text_result.h"
#include "transcription_token.h"
#include "websocket_config.h"

#include <QObject>

namespace lexavo {

/// The transcription socket client as the session controller uses it. Both signals are
/// emitted on the main thread and never carry failures other than as status texts.
class TranscriptionStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(const WebSocketConfig &config, AudioSource source,
                       TokenProvider tokenProvider) = 0;
    virtual void stop() = 0;

signals:
    void tokensReceived(const lexavo::TokenBatch &batch);
    void statusReceived(const QString &status);
};

} // namespace lexavo
