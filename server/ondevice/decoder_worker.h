#pragma once

#include "decoder_pool.h"
#include "session_vocabulary.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace lexavo::server {

class ApertiumTranslator;
class CaptionStream;
class VoiceProfile;

/// One session's decoder on a thread of its own, so that decoding never holds up the server's
/// network thread or another session. Audio is decoded in the order it arrives; what comes out
/// is reported through callbacks that run on the worker's thread.
class DecoderWorker {
public:
    struct Settings {
        std::shared_ptr<DecoderPool> decoders;
        std::shared_ptr<const ApertiumTranslator> translator;
        /// The user's voice, when the model was adapted to it; none: the model as it is.
        std::shared_ptr<const VoiceProfile> voice;
    };
    struct Events {
        std::function<void()> ready; ///< has a warmed decoder: the session may begin
        std::function<void(const QByteArray &frame)> frame;
        std::function<void(const QString &problem)> failed;
    };

    DecoderWorker(Settings settings, Events events);
    /// Stops and waits for the thread.
    ~DecoderWorker();
    DecoderWorker(const DecoderWorker &) = delete;
    DecoderWorker &operator=(const DecoderWorker &) = delete;

    void start();
    /// Streams translations into `language` from now on ("en" repeats the English).
    void translateInto(std::optional<QString> language);
    /// Teaches the decoder the session's terms before the audio that follows; only the first
    /// terms given count. What was taken is said in a notice frame.
    void learnTerms(const QStringList &terms);
    void audio(const QByteArray &pcm16);
    void endOfAudio();
    /// Asks the thread to end after what it is doing now, without waiting for it.
    void stop();

    bool hasFinished() const { return m_finished; }
    void join();

private:
    struct Command {
        enum class Kind { Translate, Terms, Audio, EndOfAudio } kind;
        QByteArray pcm;
        QString language; ///< Translate: empty for none
        QStringList terms;
    };

    void post(Command command);
    std::optional<Command> next();
    void run();
    void learn(SpeechDecoder &decoder, CaptionStream &captions, const QStringList &terms);
    void decode(SpeechDecoder &decoder, CaptionStream &captions, const QByteArray &pcm);
    void send(const std::optional<QByteArray> &frame);
    /// Taught words as the user wrote them.
    QStringList spelt(const QStringList &words) const;

    const Settings m_settings;
    const Events m_events;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Command> m_queue;
    qsizetype m_queuedBytes = 0;
    bool m_stopping = false;
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
    QByteArray m_oddByte;
    qsizetype m_samplesSincePartial = 0;
    std::optional<SessionVocabulary> m_vocabulary;
};

} // namespace lexavo::server
