#pragma once

// A lexavo-server core on 127.0.0.1 whose recogniser acknowledges every accepted connection at
// once and keeps the audio it hears, per connection, for the test to measure.

#include "backend_server.h"
#include "recogniser.h"
#include "token_verifier.h"

#include <QJsonObject>
#include <QMap>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

namespace lexavo::testing {

class ListeningBackend {
public:
    static inline const QString acceptedToken = QStringLiteral("good-token");

    /// Called for each audio frame on the main thread: connection, frame, its sink.
    using AudioHook = std::function<void(int, QByteArrayView, server::RecogniserSink &)>;

    explicit ListeningBackend(AudioHook hook = {})
        : m_state(std::make_shared<State>()) {
        m_state->hook = std::move(hook);
        server = std::make_unique<server::BackendServer>(
            std::make_unique<server::AcceptedTokensVerifier>(QSet<QString>{acceptedToken}),
            std::make_unique<Factory>(m_state));
        if (server->listen() == 0)
            qFatal("cannot listen on 127.0.0.1");
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server->port())); }
    /// Acknowledges connections this long after their token was accepted, like a slow backend.
    void setAcknowledgementDelay(std::chrono::milliseconds delay) { m_state->ackDelay = delay; }
    QByteArray audio(int connection) const { return m_state->audio.value(connection); }
    QStringList kinds(int connection) const { return server->journal().kinds(connection); }

    std::unique_ptr<server::BackendServer> server;

private:
    struct State {
        QMap<int, QByteArray> audio;
        AudioHook hook;
        std::chrono::milliseconds ackDelay{0};
    };

    class Listener : public server::Recogniser {
    public:
        Listener(std::shared_ptr<State> state, int connection)
            : m_state(std::move(state))
            , m_connection(connection) {}
        void begin(server::RecogniserSink &sink) override {
            m_sink = &sink;
            const QJsonObject ack{{QStringLiteral("type"), QStringLiteral("auth_ok")}};
            if (m_state->ackDelay.count() == 0) {
                sink.acknowledge(ack);
                return;
            }
            // The timer dies with this recogniser, so a closed connection is never answered.
            QTimer::singleShot(m_state->ackDelay, &m_alive,
                               [&sink, ack] { sink.acknowledge(ack); });
        }
        void configure(const QJsonObject &) override {}
        void audio(QByteArrayView pcm16) override {
            m_state->audio[m_connection].append(pcm16);
            if (m_state->hook)
                m_state->hook(m_connection, pcm16, *m_sink);
        }
        void endOfAudio() override {}

    private:
        std::shared_ptr<State> m_state;
        int m_connection;
        server::RecogniserSink *m_sink = nullptr;
        QObject m_alive;
    };

    class Factory : public server::RecogniserFactory {
    public:
        explicit Factory(std::shared_ptr<State> state)
            : m_state(std::move(state)) {}
        std::unique_ptr<server::Recogniser> create(int connection) override {
            return std::make_unique<Listener>(m_state, connection);
        }

    private:
        std::shared_ptr<State> m_state;
    };

    std::shared_ptr<State> m_state;
};

} // namespace lexavo::testing
