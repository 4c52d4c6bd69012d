#pragma once

#include "speech_decoder.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lexavo::server {

/// Warmed decoders made ahead of time on a background thread, so that a session starts at once
/// instead of waiting a second or more for a model to load. A decoder is handed out once and
/// never comes back: what it learns of one person's voice and microphone ends with that session,
/// and whatever a session adds to it (words, a language model) goes with it.
class DecoderPool {
public:
    struct Settings {
        SpeechModel model;
        QByteArray warmUpSpeech; ///< 16 kHz mono 16-bit samples
        DecoderTuning tuning;
        /// Decoders kept ready. Each holds about 100 MB.
        int spares = 1;
        /// A spare is made only while the system has this much memory available.
        qint64 minimumAvailableBytes = 512LL * 1024 * 1024;
    };
    /// How the decoders handed out so far were come by.
    struct Counts {
        int fromSpares = 0;
        int madeOnDemand = 0;
    };

    /// Starts making spares.
    explicit DecoderPool(Settings settings);
    /// Stops making spares, waiting for one being made.
    ~DecoderPool();
    DecoderPool(const DecoderPool &) = delete;
    DecoderPool &operator=(const DecoderPool &) = delete;

    /// A warmed decoder for one session: a spare if one is ready, otherwise one made now on the
    /// calling thread; null with `error` when the model cannot load. Thread-safe.
    std::unique_ptr<SpeechDecoder> take(QString *error);

    int readySpares() const;
    Counts counts() const;

private:
    std::unique_ptr<SpeechDecoder> make(QString *error) const;
    bool memoryAllows() const;
    void refill();

    const Settings m_settings;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<std::unique_ptr<SpeechDecoder>> m_spares;
    Counts m_counts;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace lexavo::server
