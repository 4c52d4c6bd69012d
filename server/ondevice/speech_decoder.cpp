#include "speech_decoder.h"

#include <QFile>
#include <QFileInfo>
#include <mutex>
#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/feat.h>
#include <vector>

namespace lexavo::server {

namespace {

const QString modelDirectory = QStringLiteral("/usr/share/pocketsphinx/model/en-us");

// The decoder's in-speech flag changes only between calls; smaller slices find the end of an
// utterance sooner after it happens (20 ms here).
constexpr qsizetype sliceSamples = SpeechDecoder::sampleRate / 50;
// Live cepstral normalisation otherwise settles only every 8 s of speech, which leaves the first
// utterances of a new voice or microphone badly normalised.
constexpr qsizetype adaptEverySamples = SpeechDecoder::sampleRate / 2;

QStringList wordsOf(const char *hypothesis) {
    if (!hypothesis)
        return {};
    return QString::fromUtf8(hypothesis).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

SpeechModel SpeechModel::installed() {
    return {modelDirectory + QStringLiteral("/en-us"),
            modelDirectory + QStringLiteral("/en-us.lm.bin"),
            modelDirectory + QStringLiteral("/cmudict-en-us.dict")};
}

QString SpeechModel::missingPart() const {
    for (const QString &path : {acousticModel, languageModel, dictionary}) {
        if (!QFileInfo::exists(path))
            return path;
    }
    return {};
}

QList<std::pair<QByteArray, QByteArray>> DecoderTuning::arguments() const {
    const auto yesNo = [](bool on) { return QByteArray(on ? "yes" : "no"); };
    return QList<std::pair<QByteArray, QByteArray>>{
               {"-fwdflat", yesNo(fwdflat)},
               {"-bestpath", yesNo(bestpath)},
               {"-beam", QByteArray::number(beam, 'g', 3)},
               {"-wbeam", QByteArray::number(wordBeam, 'g', 3)},
               {"-maxhmmpf", QByteArray::number(maxActiveHmms)},
               {"-vad_postspeech", QByteArray::number(endSilenceFrames)},
               {"-vad_threshold", QByteArray::number(vadThreshold, 'g', 3)},
           } +
           otherArguments;
}

std::unique_ptr<SpeechDecoder> SpeechDecoder::create(const SpeechModel &model, QString *error,
                                                     const DecoderTuning &tuning) {
    if (const QString missing = model.missingPart(); !missing.isEmpty()) {
        *error = QStringLiteral("The speech model is not installed (%1 is missing).").arg(missing);
        return nullptr;
    }
    // The library logs to stderr by default, from every decoder at once.
    static std::once_flag quiet;
    std::call_once(quiet, [] { err_set_logfp(nullptr); });

    QList<std::pair<QByteArray, QByteArray>> settings{
        {"-hmm", model.acousticModel.toLocal8Bit()},
        {"-lm", model.languageModel.toLocal8Bit()},
        {"-dict", model.dictionary.toLocal8Bit()},
    };
    settings += tuning.arguments();
    std::vector<const char *> arguments;
    for (const auto &[name, value] : settings) {
        arguments.push_back(name.constData());
        arguments.push_back(value.constData());
    }
    cmd_ln_t *config = cmd_ln_parse_r(nullptr, ps_args(), int32(arguments.size()),
                                      const_cast<char **>(arguments.data()), TRUE);
    if (!config) {
        *error = QStringLiteral("The speech engine refused its settings.");
        return nullptr;
    }
    ps_decoder_t *decoder = ps_init(config);
    cmd_ln_free_r(config); // the decoder keeps its own reference
    if (!decoder) {
        *error = QStringLiteral("The speech engine could not load its model.");
        return nullptr;
    }
    return std::unique_ptr<SpeechDecoder>(new SpeechDecoder(decoder));
}

SpeechDecoder::SpeechDecoder(ps_decoder_s *decoder)
    : m_decoder(decoder) {}

SpeechDecoder::~SpeechDecoder() {
    if (m_uttStarted)
        ps_end_utt(m_decoder);
    ps_free(m_decoder);
}

void SpeechDecoder::warmUp(std::span<const int16_t> speech) {
    ps_start_utt(m_decoder);
    for (qsizetype at = 0; at < qsizetype(speech.size()); at += sliceSamples) {
        const auto slice =
            speech.subspan(size_t(at), std::min(speech.size() - size_t(at), size_t(sliceSamples)));
        ps_process_raw(m_decoder, slice.data(), slice.size(), FALSE, FALSE);
        adaptNormalisation(qsizetype(slice.size()));
    }
    ps_end_utt(m_decoder);
}

void SpeechDecoder::ensureUtterance() {
    if (!m_uttStarted) {
        ps_start_utt(m_decoder);
        m_uttStarted = true;
        m_heardSpeech = false;
    }
}

SpeechDecoder::Step SpeechDecoder::feed(std::span<const int16_t> samples) {
    Step step;
    ensureUtterance();
    while (step.consumed < qsizetype(samples.size())) {
        const size_t count = std::min(samples.size() - size_t(step.consumed), size_t(sliceSamples));
        ps_process_raw(m_decoder, samples.data() + step.consumed, count, FALSE, FALSE);
        step.consumed += qsizetype(count);
        const bool inSpeech = ps_get_in_speech(m_decoder) != 0;
        if (inSpeech) {
            m_heardSpeech = true;
            adaptNormalisation(qsizetype(count));
        } else if (m_heardSpeech) {
            step.utteranceEnded = true;
            step.words = endUtterance();
            return step;
        }
    }
    return step;
}

QStringList SpeechDecoder::partialWords() const {
    if (!m_uttStarted || !m_heardSpeech)
        return {};
    return wordsOf(ps_get_hyp(m_decoder, nullptr));
}

QStringList SpeechDecoder::finish() {
    if (!m_uttStarted)
        return {};
    return endUtterance();
}

QStringList SpeechDecoder::endUtterance() {
    ps_end_utt(m_decoder);
    m_uttStarted = false;
    const bool heard = m_heardSpeech;
    m_heardSpeech = false;
    return heard ? wordsOf(ps_get_hyp(m_decoder, nullptr)) : QStringList();
}

bool SpeechDecoder::adaptToVoice(const QString &transformFile, QString *error) {
    ps_mllr_t *transform = ps_mllr_read(QFile::encodeName(transformFile).constData());
    if (!transform) {
        *error = QStringLiteral("the speech engine could not read the voice transform");
        return false;
    }
    // The decoder owns the transform from here on, also when it refuses it.
    if (!ps_update_mllr(m_decoder, transform)) {
        *error = QStringLiteral("the speech engine refused the voice transform");
        return false;
    }
    return true;
}

QList<float> SpeechDecoder::normalisation() const {
    QList<float> mean;
    if (feat_t *features = ps_get_feat(m_decoder); features && features->cmn_struct) {
        const cmn_t *cmn = features->cmn_struct;
        for (int32 i = 0; i < cmn->veclen; ++i)
            mean.append(float(cmn->cmn_mean[i]));
    }
    return mean;
}

void SpeechDecoder::adaptNormalisation(qsizetype samples) {
    m_samplesSinceAdapt += samples;
    if (m_samplesSinceAdapt < adaptEverySamples)
        return;
    m_samplesSinceAdapt = 0;
    if (feat_t *features = ps_get_feat(m_decoder); features && features->cmn_struct)
        cmn_live_update(features->cmn_struct);
}

} // namespace lexavo::server
