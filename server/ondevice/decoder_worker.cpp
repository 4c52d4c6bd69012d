#include "decoder_worker.h"

#include "apertium_translator.h"
#include "caption_stream.h"
#include "server_log.h"
#include "term_pronouncer.h"
#include "voice_profile.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <malloc.h>
#include <vector>

namespace lexavo::server {

namespace {

// Partial hypotheses go out a few times a second of audio, only when they changed.
constexpr qsizetype partialEverySamples = SpeechDecoder::sampleRate / 5;
// Behind by more than this (2 s of audio), the worker skips partial hypotheses (they would be
// stale at once) and catches up; utterance ends are never skipped.
constexpr qsizetype catchUpBytes = 4 * SpeechDecoder::sampleRate;

std::vector<int16_t> samplesOf(const QByteArray &pcm16) {
    std::vector<int16_t> samples(size_t(pcm16.size() / 2));
    qFromLittleEndian<int16_t>(pcm16.constData(), qsizetype(samples.size()), samples.data());
    return samples;
}

} // namespace

DecoderWorker::DecoderWorker(Settings settings, Events events)
    : m_settings(std::move(settings))
    , m_events(std::move(events)) {}

DecoderWorker::~DecoderWorker() {
    stop();
    join();
}

void DecoderWorker::start() {
    m_thread = std::thread([this] { run(); });
}

void DecoderWorker::translateInto(std::optional<QString> language) {
    post({Command::Kind::Translate, {}, language.value_or(QString()), {}});
}

void DecoderWorker::learnTerms(const QStringList &terms) {
    post({Command::Kind::Terms, {}, {}, terms});
}

void DecoderWorker::audio(const QByteArray &pcm16) {
    post({Command::Kind::Audio, pcm16, {}, {}});
}

void DecoderWorker::endOfAudio() {
    post({Command::Kind::EndOfAudio, {}, {}, {}});
}

void DecoderWorker::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
        m_queuedBytes = 0;
    }
    m_wake.notify_one();
}

void DecoderWorker::join() {
    if (m_thread.joinable())
        m_thread.join();
}

void DecoderWorker::post(Command command) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_queuedBytes += command.pcm.size();
        m_queue.push_back(std::move(command));
    }
    m_wake.notify_one();
}

std::optional<DecoderWorker::Command> DecoderWorker::next() {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
    if (m_stopping)
        return std::nullopt;
    Command command = std::move(m_queue.front());
    m_queue.pop_front();
    // Audio that piled up while the decoder was busy is decoded in one go, with one partial
    // hypothesis at the end: one per chunk would be stale before it went out, and each would
    // cost time the decoder needs to catch up.
    while (command.kind == Command::Kind::Audio && !m_queue.empty() &&
           m_queue.front().kind == Command::Kind::Audio) {
        command.pcm += m_queue.front().pcm;
        m_queue.pop_front();
    }
    m_queuedBytes -= command.pcm.size();
    return command;
}

void DecoderWorker::run() {
    QString problem;
    std::unique_ptr<SpeechDecoder> decoder = m_settings.decoders->take(&problem);
    if (!decoder) {
        qCWarning(lcServer).noquote() << "the speech decoder did not start:" << problem;
        m_events.failed(problem);
        m_finished = true;
        return;
    }
    if (m_settings.voice)
        m_settings.voice->applyTo(*decoder);
    m_events.ready();

    CaptionStream captions;
    while (const std::optional<Command> command = next()) {
        switch (command->kind) {
        case Command::Kind::Translate:
            if (command->language.isEmpty() || !m_settings.translator) {
                captions.setTranslation({}, {});
            } else if (command->language == QLatin1String("en")) {
                captions.setTranslation(command->language,
                                        [](const QString &sentence, bool) { return sentence; });
            } else {
                const QString language = command->language;
                // Loading a pair takes a moment; it starts now, while the person begins to speak.
                m_settings.translator->prepare(QStringLiteral("en"), language);
                captions.setTranslation(
                    language,
                    [translator = m_settings.translator,
                     language](const QString &sentence, bool final) -> std::optional<QString> {
                        // Waiting for a pair to load would hold up the English captions.
                        if (!final && !translator->isReady(QStringLiteral("en"), language))
                            return std::nullopt;
                        const TranslationOutcome outcome =
                            translator->translate(sentence, QStringLiteral("en"), language);
                        return outcome.ok() ? std::optional(outcome.text) : std::nullopt;
                    });
            }
            break;
        case Command::Kind::Terms:
            learn(*decoder, captions, command->terms);
            break;
        case Command::Kind::Audio:
            decode(*decoder, captions, command->pcm);
            break;
        case Command::Kind::EndOfAudio:
            m_oddByte.clear();
            m_samplesSincePartial = 0;
            send(captions.utteranceEnded(spelt(decoder->finish())));
            // Everything heard is final now; clients ignore this, tools wait for it.
            send(QByteArrayLiteral(R"({"finished":true})"));
            break;
        }
    }
    decoder.reset();
    // The decoder's 100 MB sit in this thread's malloc arena; give them back to the system
    // instead of keeping them for a thread that is about to end.
    malloc_trim(0);
    m_finished = true;
}

void DecoderWorker::decode(SpeechDecoder &decoder, CaptionStream &captions, const QByteArray &pcm) {
    // A sample may straddle two chunks.
    const QByteArray bytes = m_oddByte + pcm;
    m_oddByte = bytes.size() % 2 ? bytes.right(1) : QByteArray();
    const std::vector<int16_t> samples = samplesOf(bytes);
    std::span<const int16_t> rest(samples);
    while (!rest.empty()) {
        const SpeechDecoder::Step step = decoder.feed(rest);
        rest = rest.subspan(size_t(step.consumed));
        m_samplesSincePartial += step.consumed;
        if (step.utteranceEnded) {
            m_samplesSincePartial = 0;
            send(captions.utteranceEnded(spelt(step.words)));
        }
    }
    if (!decoder.inUtterance() || m_samplesSincePartial < partialEverySamples)
        return;
    {
        const std::lock_guard lock(m_mutex);
        if (m_queuedBytes > catchUpBytes)
            return;
    }
    m_samplesSincePartial = 0;
    send(captions.hypothesis(spelt(decoder.partialWords())));
}

void DecoderWorker::learn(SpeechDecoder &decoder, CaptionStream &captions,
                          const QStringList &terms) {
    if (m_vocabulary)
        return;
    QElapsedTimer clock;
    clock.start();
    // Words heard before the terms came stay as they were heard.
    if (decoder.inUtterance())
        send(captions.utteranceEnded(decoder.finish()));
    SessionVocabulary vocabulary = SessionVocabulary::plan(
        terms, [&decoder](const QString &word) { return decoder.pronunciation(word); },
        TermPronouncer());
    QList<SpeechDecoder::NewWord> words;
    for (const SessionVocabulary::Entry &entry : vocabulary.entries())
        words.append({entry.key, entry.phones});
    const QList<QByteArray> taken = decoder.teach(words);
    vocabulary.keepOnly({taken.cbegin(), taken.cend()});
    qCInfo(lcServer).noquote() << "decoder taught" << taken.size() << "words for" << terms.size()
                               << "terms in" << clock.elapsed() << "ms";
    if (const QString notice = vocabulary.report().notice(); !notice.isEmpty())
        send(QJsonDocument(QJsonObject{{QStringLiteral("notice"), notice}})
                 .toJson(QJsonDocument::Compact));
    m_vocabulary = std::move(vocabulary);
}

QStringList DecoderWorker::spelt(const QStringList &words) const {
    return m_vocabulary ? m_vocabulary->spell(words) : words;
}

void DecoderWorker::send(const std::optional<QByteArray> &frame) {
    if (frame)
        m_events.frame(*frame);
}

} // namespace lexavo::server
