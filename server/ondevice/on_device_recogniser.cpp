/*
 * Joins a connection's sink to a decoder worker running on its own thread. Configuration and audio
 * go down to the worker as calls; its readiness, frames and failures come back through an outbox
 * that queues them for the recogniser's thread. The factory shares ownership of each worker, so a
 * recogniser can go without waiting for its thread, which is joined at a later create() or when
 * the factory is destroyed. begin() has to come before configure(), which uses the sink unchecked.
 */
#include "on_device_recogniser.h"

#include "apertium_translator.h"
#include "session_plan.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <mutex>

namespace lexavo::server {

namespace {

QByteArray compact(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// What the worker hears is 16 kHz mono signed 16-bit samples; anything else would decode as noise.
QString audioFormatProblem(const QJsonObject &config) {
    // A key that is absent passes, but one of the wrong type does not: a sample_rate of "16000" as
    // text reads as 0 and is refused, as 44100 is.
    const QJsonValue format = config.value(QStringLiteral("audio_format"));
    const QJsonValue rate = config.value(QStringLiteral("sample_rate"));
    const QJsonValue channels = config.value(QStringLiteral("num_channels"));
    const bool fits = (format.isUndefined() || format.toString() == QLatin1String("pcm_s16le")) &&
                      (rate.isUndefined() || rate.toInt() == SpeechDecoder::sampleRate) &&
                      (channels.isUndefined() || channels.toInt() == 1);
    return fits ? QString()
                : QStringLiteral("This computer's engine takes 16 kHz mono 16-bit PCM audio "
                                 "(pcm_s16le) only.");
}

} // namespace

// The worker's events arrive on its thread; they are handed to the recogniser's thread, and
// dropped once the recogniser is gone.
struct OnDeviceRecogniser::Outbox {
    // Guards `target`, and is held while an event is queued, so the recogniser cannot be destroyed
    // between the check and the call.
    std::mutex mutex;
    OnDeviceRecogniser *target = nullptr;

    void post(std::function<void(OnDeviceRecogniser &)> event) {
        const std::lock_guard lock(mutex);
        // With the recogniser as context object, Qt discards calls still queued when it is
        // destroyed, so the reference is valid whenever an event runs.
        if (target)
            QMetaObject::invokeMethod(
                target, [recogniser = target, event = std::move(event)] { event(*recogniser); },
                Qt::QueuedConnection);
    }
};

// The callbacks hold the outbox, not `this`, because the worker may still report after the
// recogniser is gone.
OnDeviceRecogniser::OnDeviceRecogniser(const DecoderWorker::Settings &settings)
    : m_outbox(std::make_shared<Outbox>())
    , m_translator(settings.translator) {
    m_outbox->target = this;
    DecoderWorker::Events events;
    events.ready = [outbox = m_outbox] {
        outbox->post([](OnDeviceRecogniser &self) {
            if (self.m_sink)
                self.m_sink->acknowledge(
                    {{QStringLiteral("status"), QStringLiteral("authenticated")}});
        });
    };
    events.frame = [outbox = m_outbox](const QByteArray &frame) {
        // The frame is captured by value, since the event runs after the worker's callback has
        // returned.
        outbox->post([frame](OnDeviceRecogniser &self) {
            if (self.m_sink)
                self.m_sink->sendText(frame);
        });
    };
    events.failed = [outbox = m_outbox](const QString &problem) {
        outbox->post([problem](OnDeviceRecogniser &self) { self.fail(problem); });
    };
    m_worker = std::make_shared<DecoderWorker>(settings, std::move(events));
}

OnDeviceRecogniser::~OnDeviceRecogniser() {
    {
        // Waits for a post in progress; later ones find no target. The lock is released before the
        // worker is told to stop.
        const std::lock_guard lock(m_outbox->mutex);
        m_outbox->target = nullptr;
    }
    m_worker->stop();
}

void OnDeviceRecogniser::begin(RecogniserSink &sink) {
    m_sink = &sink;
    m_worker->start();
}

// A refused format leaves the connection open: audio is dropped until a later configuration fits,
// and the worker keeps its earlier language and terms.
void OnDeviceRecogniser::configure(const QJsonObject &config) {
    if (const QString problem = audioFormatProblem(config); !problem.isEmpty()) {
        m_acceptsAudio = false;
        m_sink->sendText(compact({{QStringLiteral("error"), problem}}));
        return;
    }
    m_acceptsAudio = true;
    const SessionPlan plan = SessionPlan::forConfig(config, m_translator ? m_translator->pairs()
                                                                         : QList<ApertiumPair>());
    if (!plan.warning.isEmpty())
        m_sink->sendText(compact({{QStringLiteral("warning"), plan.warning}}));
    // Passed on even when absent, so that a new configuration can also turn translation off.
    m_worker->translateInto(plan.translationLanguage);
    if (const QStringList terms = SessionVocabulary::termsOf(config); !terms.isEmpty())
        m_worker->learnTerms(terms);
}

// The view's bytes are copied because the worker decodes them later, on its own thread.
void OnDeviceRecogniser::audio(QByteArrayView pcm16) {
    if (m_acceptsAudio)
        m_worker->audio(pcm16.toByteArray());
}

void OnDeviceRecogniser::endOfAudio() {
    m_worker->endOfAudio();
}

// The problem goes out as an error frame before the connection is closed with the same text.
void OnDeviceRecogniser::fail(const QString &problem) {
    if (!m_sink)
        return;
    m_sink->sendText(compact({{QStringLiteral("error"), problem}}));
    m_sink->close(1011, problem);
}

OnDeviceRecogniserFactory::OnDeviceRecogniserFactory(DecoderWorker::Settings settings)
    : m_settings(std::move(settings)) {}

// Workers are stopped and joined one after another, so this can block while each finishes what it
// is doing.
OnDeviceRecogniserFactory::~OnDeviceRecogniserFactory() {
    for (const std::shared_ptr<DecoderWorker> &worker : m_workers) {
        worker->stop();
        worker->join();
    }
}

std::unique_ptr<Recogniser> OnDeviceRecogniserFactory::create(int) {
    // Threads of sessions that ended are collected here rather than waited for when they end.
    std::erase_if(m_workers, [](const std::shared_ptr<DecoderWorker> &worker) {
        // Joining a thread that has not finished would hold up the new connection, so such a
        // worker stays in the list for a later call.
        if (!worker->hasFinished())
            return false;
        worker->join();
        return true;
    });
    auto recogniser = std::make_unique<OnDeviceRecogniser>(m_settings);
    m_workers.push_back(recogniser->worker());
    return recogniser;
}

} // namespace lexavo::server
