#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>

struct ps_decoder_s;

namespace lexavo::server {

/// Where PocketSphinx's US English model lives.
struct SpeechModel {
    QString acousticModel; ///< directory
    QString languageModel;
    QString dictionary;

    /// The model of Debian's pocketsphinx-en-us package.
    static SpeechModel installed();
    /// The first file or directory that is missing, or an empty text.
    QString missingPart() const;
};

/// How a decoder searches and where it decides that an utterance has ended. The defaults are the
/// ones the engine runs with; the benchmark compares others against them.
struct DecoderTuning {
    // Chosen with lexavo-decoder-sweep. The best-path pass over the first pass's lattice costs
    // little and helped everywhere: 47 of 515 errors fewer on synthetic voices, one fewer on
    // the real recordings, no later final words. The flat-lexicon pass cost 5 errors more on
    // the real recordings (it undid words the first pass had right in long read sentences) and
    // 150-250 ms more before the final words, for fewer errors on synthetic voices only. More
    // than 3000 active HMMs per frame gained nothing on real speech for half again the CPU
    // (10000) or three times it (no limit); wider or narrower beams did not help real speech.
    // 0.3 s of silence ends an utterance: the final words come 120 ms sooner than after 0.4 s,
    // with no more errors; 0.5 s and more delayed them and did not help.
    bool fwdflat = false; ///< the second, flat-lexicon pass when an utterance ends
    bool bestpath = true; ///< the lattice pass after the first (or second) pass
    double beam = 1e-48;  ///< every state per frame (smaller: wider)
    double wordBeam = 7e-29;
    int maxActiveHmms = 3000;  ///< per frame; -1: no limit
    int endSilenceFrames = 30; ///< 10 ms frames of silence that end an utterance
    double vadThreshold = 2.0; ///< log ratio of signal to noise that counts as speech
    /// How likely a word taught for a session is wherever it comes, as if the language model had
    /// it as a word of its own. Chosen with lexavo-terms-bench: 1e-4 heard as many terms as
    /// 3e-4 and 1e-3 in the voice the model hears best, where those two made ordinary sentences'
    /// word error rate 5 points worse with 500 terms taught; 3e-5 heard fewer terms.
    double taughtWordProbability = 1e-4;
    /// Further PocketSphinx arguments, for trying settings out.
    QList<std::pair<QByteArray, QByteArray>> otherArguments;

    /// The settings as PocketSphinx command-line arguments.
    QList<std::pair<QByteArray, QByteArray>> arguments() const;
};

/// One PocketSphinx decoder listening to one continuous stream of 16 kHz mono samples. It finds
/// utterances itself: speech followed by a third of a second of silence ends one. It can be
/// taught words the dictionary lacks, for the rest of its life. Not thread-safe; one thread
/// drives it.
class SpeechDecoder {
public:
    static constexpr int sampleRate = 16000;
    /// Words one decoder can be taught, in all.
    static constexpr int maximumTaughtWords = 4500;

    /// A word to teach: the name it is reported by, and its phones ("M EH T F AO R M IH N").
    struct NewWord {
        QByteArray key;
        QByteArray phones;
    };

    /// Loads the model (about a second, about 100 MB), or says why it cannot.
    static std::unique_ptr<SpeechDecoder> create(const SpeechModel &model, QString *error,
                                                 const DecoderTuning &tuning = {});
    ~SpeechDecoder();
    SpeechDecoder(const SpeechDecoder &) = delete;
    SpeechDecoder &operator=(const SpeechDecoder &) = delete;

    /// Decodes a canned utterance and forgets its words: the first real utterance then starts
    /// from speech statistics instead of the model's defaults, which it recognises much better.
    void warmUp(std::span<const int16_t> speech);

    /// Feeds samples. When an utterance ends inside them, decoding stops right there and the
    /// rest is left for the next call: `consumed` tells how many were used.
    struct Step {
        qsizetype consumed = 0;
        bool utteranceEnded = false;
        QStringList words; ///< the ended utterance's words
    };
    Step feed(std::span<const int16_t> samples);

    /// Whether the decoder is inside an utterance (heard speech that has not ended yet).
    bool inUtterance() const { return m_heardSpeech; }
    /// The best guess at the words of the utterance in progress.
    QStringList partialWords() const;
    /// Ends the utterance in progress, whatever the audio, and returns its words.
    QStringList finish();

    /// Decodes with a transform of the acoustic model's means made for one voice (a file in
    /// PocketSphinx's MLLR text form) from now on; false with `error` when it cannot.
    bool adaptToVoice(const QString &transformFile, QString *error);

    /// The cepstral mean the decoder has learnt from the voice and microphone it heard so far.
    QList<float> normalisation() const;

    /// The dictionary's phones of a lower-case word, or nothing when it lacks the word.
    QByteArray pronunciation(const QString &word) const;
    /// Teaches words, between utterances (an utterance in progress is ended and its words are
    /// lost). They are heard from then on with the tuning's probability and reported by their
    /// keys. Returns the keys taken: not those with a phone the model lacks, nor those beyond
    /// `maximumTaughtWords`.
    QList<QByteArray> teach(const QList<NewWord> &words);

private:
    SpeechDecoder(ps_decoder_s *decoder, double taughtWordWeight);
    void ensureUtterance();
    QStringList endUtterance();
    QStringList wordsOf(const char *hypothesis) const;
    void adaptNormalisation(qsizetype samples);

    ps_decoder_s *m_decoder;
    double m_taughtWordWeight;
    QList<QByteArray> m_taughtKeys; ///< by the number in the decoder's name of the word
    int m_updates = 0;
    bool m_uttStarted = false;
    bool m_heardSpeech = false;
    qsizetype m_samplesSinceAdapt = 0;
};

} // namespace lexavo::server
