// lexavo-terms-bench: what teaching a session's terms does to the on-device decoder.
//
// 23 sentences with 40 domain terms and names (medical, legal, technical, people and places; 26
// of them with a word the pronunciation dictionary lacks) and the 20 general sentences, spoken by
// espeak-ng at build time in the voice the decoder warms up with and in its Klatt variant. Each
// voice and context is heard by one warmed decoder as one stream, each sentence followed by 1.5 s
// of silence, as a session would hear them. Reported: term recall (a term counts when its words
// come out in a row), word error rate of the general sentences and how many of their words were
// taught terms; then the time to teach 0, 50 and 500 terms and the memory it takes.
//
//   lexavo-terms-bench                      the engine's probability for taught words
//   lexavo-terms-bench 1e-4 1e-3 1e-2       these instead
//   lexavo-terms-bench --set-up             only the time to teach and the memory
//   lexavo-terms-bench --stress 20          500 terms taught, the term sentences heard 20 times
//
// LEXAVO_TERMS_WORDS=1 prints what each stream heard to standard error.

#include "engine_measures.h"
#include "session_vocabulary.h"
#include "speech_decoder.h"
#include "term_pronouncer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QtEndian>
#include <cstdio>
#include <malloc.h>
#include <vector>

using namespace lexavo::bench;
using lexavo::server::DecoderTuning;
using lexavo::server::SessionVocabulary;
using lexavo::server::SpeechDecoder;
using lexavo::server::SpeechModel;
using lexavo::server::TermPronouncer;

namespace {

QTextStream out(stdout);

struct Sentence {
    QString text; ///< as spoken
    QStringList terms;
    QByteArray pcm;
};

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sentences of a file, terms marked with braces, and their recordings in `voice`.
QList<Sentence> sentencesOf(const QString &listPath, const QString &voice, const QString &stem) {
    static const QRegularExpression marked(QStringLiteral("\\{([^}]*)\\}"));
    QList<Sentence> sentences;
    int n = 0;
    for (const QByteArray &line : readAll(listPath).split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        Sentence sentence;
        const QString text = QString::fromUtf8(line.trimmed());
        for (const QRegularExpressionMatch &m : marked.globalMatch(text))
            sentence.terms.append(m.captured(1));
        sentence.text = QString(text).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        sentence.pcm = readAll(
            QStringLiteral(LEXAVO_TERMS_SPEECH_DIR "/%1/%2-%3.raw").arg(voice, stem).arg(++n));
        if (sentence.pcm.isEmpty())
            return {};
        sentences.append(sentence);
    }
    return sentences;
}

// Words for comparing: letters without their marks ("Wrocław" and "wroclaw" are one word), and
// "doctor" as the dictionary writes it.
QStringList comparable(const QString &text) {
    QString folded;
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        folded += c == QChar(u'ł') ? QChar(u'l') : c == QChar(u'Ł') ? QChar(u'L') : c;
    }
    QStringList words = normalisedWords(folded);
    words.replaceInStrings(QRegularExpression(QStringLiteral("^doctor$")), QStringLiteral("dr"));
    return words;
}

bool heardInRow(const QStringList &heard, const QStringList &term) {
    for (qsizetype at = 0; at + term.size() <= heard.size(); ++at) {
        if (heard.mid(at, term.size()) == term)
            return true;
    }
    return false;
}

std::vector<int16_t> samplesOf(const QByteArray &pcm) {
    std::vector<int16_t> samples(size_t(pcm.size() / 2));
    qFromLittleEndian<int16_t>(pcm.constData(), qsizetype(samples.size()), samples.data());
    return samples;
}

QByteArray warmUpSpeech() {
    QFile file(QStringLiteral(":/lexavo/engine/warmup.raw"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<SpeechDecoder> warmDecoder(double probability) {
    DecoderTuning tuning;
    tuning.taughtWordProbability = probability;
    QString problem;
    std::unique_ptr<SpeechDecoder> decoder =
        SpeechDecoder::create(SpeechModel::installed(), &problem, tuning);
    if (!decoder) {
        std::fprintf(stderr, "lexavo-terms-bench: %s\n", qPrintable(problem));
        std::exit(1);
    }
    decoder->warmUp(samplesOf(warmUpSpeech()));
    return decoder;
}

// What the engine's worker does with a configuration's terms.
SessionVocabulary teach(SpeechDecoder &decoder, const QStringList &terms) {
    SessionVocabulary vocabulary = SessionVocabulary::plan(
        terms, [&decoder](const QString &word) { return decoder.pronunciation(word); },
        TermPronouncer());
    QList<SpeechDecoder::NewWord> words;
    for (const SessionVocabulary::Entry &entry : vocabulary.entries())
        words.append({entry.key, entry.phones});
    const QList<QByteArray> taken = decoder.teach(words);
    vocabulary.keepOnly({taken.cbegin(), taken.cend()});
    return vocabulary;
}

// What one sentence and the silence after it leave in the captions.
QString hear(SpeechDecoder &decoder, const SessionVocabulary &vocabulary, const QByteArray &pcm) {
    const std::vector<int16_t> samples = samplesOf(pcm + silence(1500));
    std::span<const int16_t> rest(samples);
    QStringList words;
    while (!rest.empty()) {
        const SpeechDecoder::Step step = decoder.feed(rest);
        rest = rest.subspan(size_t(step.consumed));
        words += step.words;
    }
    words += decoder.finish();
    return vocabulary.spell(words).join(QLatin1Char(' '));
}

struct Outcome {
    int terms = 0;
    int termsHeard = 0;
    ErrorCount general;
    int taughtInGeneral = 0; ///< words of taught terms heard in general sentences
};

// Counted over each stream as a whole: an utterance may end inside a sentence and its rest come
// out with the next one.
Outcome listen(double probability, const QStringList &context, const QList<Sentence> &withTerms,
               const QList<Sentence> &general) {
    std::unique_ptr<SpeechDecoder> decoder = warmDecoder(probability);
    const SessionVocabulary vocabulary = teach(*decoder, context);
    QSet<QString> taughtWords;
    for (const QString &term : context) {
        for (const QString &word : comparable(term))
            taughtWords.insert(word);
    }
    const bool verbose = qEnvironmentVariableIntValue("LEXAVO_TERMS_WORDS");
    Outcome outcome;
    QStringList heard;
    for (const Sentence &sentence : withTerms) {
        const QString words = hear(*decoder, vocabulary, sentence.pcm);
        heard += comparable(words);
        if (verbose)
            std::fprintf(stderr, "  heard: %s\n  said:  %s\n", qPrintable(words),
                         qPrintable(sentence.text));
    }
    for (const Sentence &sentence : withTerms) {
        for (const QString &term : sentence.terms) {
            ++outcome.terms;
            outcome.termsHeard += heardInRow(heard, comparable(term)) ? 1 : 0;
        }
    }
    QString said;
    QString generalHeard;
    for (const Sentence &sentence : general) {
        const QString words = hear(*decoder, vocabulary, sentence.pcm);
        generalHeard += words + QLatin1Char(' ');
        said += sentence.text + QLatin1Char(' ');
        if (verbose)
            std::fprintf(stderr, "  heard: %s\n  said:  %s\n", qPrintable(words),
                         qPrintable(sentence.text));
    }
    outcome.general = wordErrors(said, generalHeard);
    const QStringList saidWords = comparable(said);
    for (const QString &word : comparable(generalHeard))
        outcome.taughtInGeneral += taughtWords.contains(word) && !saidWords.contains(word) ? 1 : 0;
    return outcome;
}

// Made-up names to fill a context up to 500 terms: two or three syllables, capitalised.
QStringList madeUpNames(int count) {
    const QStringList onsets{"b", "d", "k", "l", "m", "n",  "p",
                             "r", "s", "t", "v", "z", "sh", "dr"};
    const QStringList vowels{"a", "e", "i", "o", "u", "ai", "ou"};
    QStringList names;
    quint32 seed = 17;
    while (names.size() < count) {
        QString name;
        const int syllables = 2 + int(seed % 2);
        for (int s = 0; s < syllables; ++s) {
            seed = seed * 1103515245u + 12345u;
            name += onsets[qsizetype((seed >> 8) % quint32(onsets.size()))] +
                    vowels[qsizetype((seed >> 16) % quint32(vowels.size()))];
        }
        name[0] = name[0].toUpper();
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

// Bytes the heap holds: unlike the resident size, this does not hide what reuses memory an
// earlier decoder gave back.
double heapMb() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

QString percent(int part, int whole) {
    return QStringLiteral("%1 % (%2/%3)")
        .arg(whole ? 100.0 * part / whole : 0.0, 0, 'f', 1)
        .arg(part)
        .arg(whole);
}

void setUpTimes(const QStringList &fiveHundred) {
    out << "\nTime to teach, median of 5 (planning: dictionary and espeak-ng; teaching: the "
           "decoder's words and search), and heap memory:\n";
    out.flush();
    for (const int count : {0, 50, 500}) {
        QList<double> plans;
        QList<double> teachings;
        QList<double> totals;
        double decoderMb = 0;
        double taughtMb = 0;
        for (int run = 0; run < 5; ++run) {
            const double before = heapMb();
            std::unique_ptr<SpeechDecoder> decoder =
                warmDecoder(DecoderTuning().taughtWordProbability);
            const double warmed = heapMb();
            const QStringList terms = fiveHundred.mid(0, count);
            QElapsedTimer clock;
            clock.start();
            SessionVocabulary vocabulary = SessionVocabulary::plan(
                terms, [&decoder](const QString &word) { return decoder->pronunciation(word); },
                TermPronouncer());
            const double planned = double(clock.nsecsElapsed()) / 1e6;
            QList<SpeechDecoder::NewWord> words;
            for (const SessionVocabulary::Entry &entry : vocabulary.entries())
                words.append({entry.key, entry.phones});
            const QList<QByteArray> taken = decoder->teach(words);
            const double total = double(clock.nsecsElapsed()) / 1e6;
            plans.append(planned);
            teachings.append(total - planned);
            totals.append(total);
            decoderMb = warmed - before;
            taughtMb = heapMb() - warmed;
            if (taken.size() != words.size())
                out << "  " << words.size() - taken.size() << " words were not taken\n";
        }
        out << QStringLiteral("  %1 terms: %2 ms (max %3; planning %4, teaching %5); decoder "
                              "%6 MB, taught words +%7 MB\n")
                   .arg(count, 3)
                   .arg(spreadOf(totals).median, 0, 'f', 1)
                   .arg(spreadOf(totals).max, 0, 'f', 1)
                   .arg(spreadOf(plans).median, 0, 'f', 1)
                   .arg(spreadOf(teachings).median, 0, 'f', 1)
                   .arg(decoderMb, 0, 'f', 1)
                   .arg(taughtMb, 0, 'f', 1);
        out.flush();
    }
}

// Taught words heard over and over, for running under valgrind: the library must read nothing
// out of bounds however often they come.
int stress(int rounds, const QStringList &fiveHundred, const QList<Sentence> &withTerms) {
    std::unique_ptr<SpeechDecoder> decoder = warmDecoder(DecoderTuning().taughtWordProbability);
    const SessionVocabulary vocabulary = teach(*decoder, fiveHundred);
    int heard = 0;
    int said = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const Sentence &sentence : withTerms) {
            const QStringList words = comparable(hear(*decoder, vocabulary, sentence.pcm));
            for (const QString &term : sentence.terms) {
                ++said;
                heard += heardInRow(words, comparable(term)) ? 1 : 0;
            }
        }
        out << "round " << round + 1 << ": " << percent(heard, said) << " of terms heard\n";
        out.flush();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const QStringList voices = QStringLiteral(LEXAVO_TERMS_VOICES).split(QLatin1Char(','));
    QList<QList<Sentence>> withTerms;
    QList<QList<Sentence>> general;
    for (const QString &voice : voices) {
        withTerms.append(sentencesOf(QStringLiteral(LEXAVO_TERMS_SENTENCES), voice, "term"));
        general.append(sentencesOf(QStringLiteral(LEXAVO_BENCH_SENTENCES), voice, "general"));
        if (withTerms.last().size() < 20 || general.last().size() < 20) {
            std::fprintf(stderr, "lexavo-terms-bench: the spoken sentences are missing\n");
            return 1;
        }
    }
    QStringList context;
    for (const Sentence &sentence : withTerms.first())
        context += sentence.terms;
    const QStringList fiveHundred = context + madeUpNames(500 - int(context.size()));

    if (arguments.size() == 2 && arguments[0] == QLatin1String("--stress"))
        return stress(arguments[1].toInt(), fiveHundred, withTerms.first());
    if (arguments == QStringList{QStringLiteral("--set-up")}) {
        setUpTimes(fiveHundred);
        return 0;
    }

    QList<double> probabilities;
    for (const QString &argument : arguments)
        probabilities.append(argument.toDouble());
    if (probabilities.isEmpty())
        probabilities.append(DecoderTuning().taughtWordProbability);

    out << "Term recall and general WER, by voice (" << context.size() << " terms in "
        << withTerms.first().size() << " sentences; " << general.first().size()
        << " general sentences):\n";
    out << "voice         | taught p | context   | term recall         | general WER        | "
           "taught words in general\n";
    out.flush();
    for (qsizetype v = 0; v < voices.size(); ++v) {
        const auto row = [&](const QString &p, const QString &name, const Outcome &o) {
            out << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6\n")
                       .arg(voices[v], -13)
                       .arg(p, -8)
                       .arg(name, -9)
                       .arg(percent(o.termsHeard, o.terms), -19)
                       .arg(percent(o.general.errors, o.general.words), -18)
                       .arg(o.taughtInGeneral);
            out.flush();
        };
        row(QStringLiteral("-"), QStringLiteral("none"),
            listen(DecoderTuning().taughtWordProbability, {}, withTerms[v], general[v]));
        for (const double p : probabilities) {
            const QString name = QString::number(p, 'g', 2);
            row(name, QStringLiteral("%1 terms").arg(context.size()),
                listen(p, context, withTerms[v], general[v]));
            row(name, QStringLiteral("500 terms"),
                listen(p, fiveHundred, withTerms[v], general[v]));
        }
    }
    setUpTimes(fiveHundred);
    return 0;
}
