#pragma once

#include "decoder_worker.h"
#include "recogniser.h"

#include <QObject>
#include <memory>
#include <vector>

namespace lexavo::server {

/// One connection's English speech recognition on this computer: a decoder of its own on a
/// worker thread, acknowledged once the decoder is warm, with streaming translation through
/// Apertium when the configuration asks for an installed language, and the terms of the
/// configuration's context taught to its decoder. What it cannot serve (another
/// speech language, a missing translation) it says once, as a warning, and goes on in English.
class OnDeviceRecogniser : public QObject, public Recogniser {
    Q_OBJECT
public:
    explicit OnDeviceRecogniser(const DecoderWorker::Settings &settings);
    ~OnDeviceRecogniser() override;

    void begin(RecogniserSink &sink) override;
    void configure(const QJsonObject &config) override;
    void audio(QByteArrayView pcm16) override;
    void endOfAudio() override;

    /// The worker, so that its owner can wait for the thread after this recogniser is gone.
    std::shared_ptr<DecoderWorker> worker() const { return m_worker; }

private:
    struct Outbox;

    void fail(const QString &problem);

    std::shared_ptr<Outbox> m_outbox;
    std::shared_ptr<DecoderWorker> m_worker;
    std::shared_ptr<const ApertiumTranslator> m_translator;
    RecogniserSink *m_sink = nullptr;
    bool m_acceptsAudio = true;
};

/// Makes an on-device recogniser per connection and keeps their worker threads until they end.
class OnDeviceRecogniserFactory : public RecogniserFactory {
public:
    explicit OnDeviceRecogniserFactory(DecoderWorker::Settings settings);
    ~OnDeviceRecogniserFactory() override;
    std::unique_ptr<Recogniser> create(int connection) override;

private:
    DecoderWorker::Settings m_settings;
    std::vector<std::shared_ptr<DecoderWorker>> m_workers;
};

} // namespace lexavo::server
