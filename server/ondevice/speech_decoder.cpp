#include "speech_decoder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cmath>
#include <mutex>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/feat.h>
#include <sphinxbase/ngram_model.h>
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

// Words taught to a decoder cannot be added to its language model: in this version of the
// library, a word added to a loaded n-gram model corrupts it (reads out of bounds, then a crash,
// once the word is heard). So the decoder's language model is a set, made when the decoder is:
// the general model and a small one of slots, "~0", "~1", ..., each as likely as the others.
// Teaching a word gives a slot phones in the dictionary; the set already knows the slot, and
// nothing is added to either model. Slots without phones are never searched for.
constexpr char slotMark = '~';
const char *const searchName = "session";
const char *const generalModel = "general";
const char *const slotModel = "taught";

QByteArray slotName(qsizetype number) {
    return slotMark + QByteArray::number(number);
}

// The slots as an ARPA unigram model. The library reads models from files only.
bool writeSlotModel(QTemporaryFile &file) {
    if (!file.open())
        return false;
    const double logProbability = -std::log10(double(SpeechDecoder::maximumTaughtWords));
    QByteArray text =
        "\\data\\\nngram 1=" + QByteArray::number(SpeechDecoder::maximumTaughtWords + 2) +
        "\n\n\\1-grams:\n-99 <s>\n-99 </s>\n";
    const QByteArray line = QByteArray::number(logProbability, 'f', 6) + ' ';
    for (int n = 0; n < SpeechDecoder::maximumTaughtWords; ++n)
        text += line + slotName(n) + '\n';
    text += "\n\\end\\\n";
    return file.write(text) == text.size() && file.flush();
}

// The general model and the slots in one set, which is the decoder's search from now on. Until
// words are taught, the set scores with the general model alone.
bool useModelSet(ps_decoder_t *decoder, const SpeechModel &model) {
    cmd_ln_t *config = ps_get_config(decoder);
    QTemporaryFile slotFile;
    if (!writeSlotModel(slotFile))
        return false;
    ngram_model_t *models[2] = {
        ngram_model_read(config, model.languageModel.toLocal8Bit().constData(), NGRAM_AUTO,
                         ps_get_logmath(decoder)),
        ngram_model_read(config, slotFile.fileName().toLocal8Bit().constData(), NGRAM_ARPA,
                         ps_get_logmath(decoder))};
    ngram_model_t *set = nullptr;
    if (models[0] && models[1]) {
        char *names[2] = {const_cast<char *>(generalModel), const_cast<char *>(slotModel)};
        const float32 weights[2] = {1.0f, 1.0f};
        set = ngram_model_set_init(config, models, names, weights, 2);
    }
    for (ngram_model_t *m : models) {
        if (m)
            ngram_model_free(m); // the set keeps its own references
    }
    if (!set)
        return false;
    ngram_model_set_select(set, generalModel);
    const bool ok =
        ps_set_lm(decoder, searchName, set) == 0 && ps_set_search(decoder, searchName) == 0;
    ngram_model_free(set);
    return ok;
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

    // The decoder starts with a keyword search, which costs nearly nothing, instead of the
    // language model: that is loaded once, below, into the set the search uses.
    QList<std::pair<QByteArray, QByteArray>> settings{
        {"-hmm", model.acousticModel.toLocal8Bit()},
        {"-keyphrase", "hello"},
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
    if (!decoder || !useModelSet(decoder, model)) {
        if (decoder)
            ps_free(decoder);
        *error = QStringLiteral("The speech engine could not load its model.");
        return nullptr;
    }
    ps_unset_search(decoder, "_default");
    // A taught word is to score like a word of the general model with the tuning's probability.
    // The set adds each model's weighted score (probability to the power of the language
    // weight) times the model's weight, and a slot's probability is 1 / maximumTaughtWords.
    const double languageWeight = cmd_ln_float32_r(ps_get_config(decoder), "-lw");
    const double weight =
        std::pow(tuning.taughtWordProbability * maximumTaughtWords, languageWeight);
    return std::unique_ptr<SpeechDecoder>(new SpeechDecoder(decoder, weight));
}

SpeechDecoder::SpeechDecoder(ps_decoder_s *decoder, double taughtWordWeight)
    : m_decoder(decoder)
    , m_taughtWordWeight(taughtWordWeight) {}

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

QStringList SpeechDecoder::wordsOf(const char *hypothesis) const {
    if (!hypothesis)
        return {};
    QStringList words = QString::fromUtf8(hypothesis).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (m_taughtKeys.isEmpty())
        return words;
    for (QString &word : words) {
        if (!word.startsWith(QLatin1Char(slotMark)))
            continue;
        bool ok = false;
        const int number = word.mid(1).toInt(&ok);
        if (ok && number >= 0 && number < m_taughtKeys.size())
            word = QString::fromUtf8(m_taughtKeys[number]);
    }
    return words;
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

QByteArray SpeechDecoder::pronunciation(const QString &word) const {
    char *phones = ps_lookup_word(m_decoder, word.toUtf8().constData());
    if (!phones)
        return {};
    const QByteArray out(phones);
    ckd_free(phones);
    return out;
}

QList<QByteArray> SpeechDecoder::teach(const QList<NewWord> &words) {
    if (m_uttStarted)
        endUtterance();
    QList<QByteArray> taken;
    for (const NewWord &word : words) {
        if (m_taughtKeys.size() == maximumTaughtWords)
            break;
        // Added without updating the search, which would rebuild it for every word.
        const QByteArray slot = slotName(m_taughtKeys.size());
        if (word.phones.trimmed().isEmpty() ||
            ps_add_word(m_decoder, slot.constData(), word.phones.constData(), FALSE) < 0)
            continue;
        m_taughtKeys.append(word.key);
        taken.append(word.key);
    }
    if (taken.isEmpty())
        return taken;
    // The search is rebuilt once, by adding one more word with an update. Its name is no slot,
    // so the language model does not know it and the search leaves it out.
    const QByteArray update = QByteArray(1, slotMark) + "update" + QByteArray::number(m_updates++);
    ps_add_word(m_decoder, update.constData(), "SIL", TRUE);
    ngram_model_t *set = ngram_model_set_lookup(ps_get_lm(m_decoder, searchName), nullptr);
    const char *names[2] = {generalModel, slotModel};
    const float32 weights[2] = {1.0f, float32(m_taughtWordWeight)};
    ngram_model_set_interp(set, names, weights);
    return taken;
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
