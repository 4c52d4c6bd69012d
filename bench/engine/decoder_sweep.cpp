// lexavo-decoder-sweep: decoder settings compared on the same recordings, as a table of word error
// rate against the time from the end of speech to the final words.
//
// Each set of recordings is heard by one warmed decoder as one stream, each recording followed by
// 1.5 s of silence, in 100 ms buffers as the app sends them. Time is simulated from the decoder's
// own CPU time: a buffer is decoded once it has arrived and the decoder is free, so the latency is
// what an idle core would give, whatever else runs on this machine.
//
//   lexavo-decoder-sweep                      the built-in candidates
//   lexavo-decoder-sweep "fwdflat=no maxhmmpf=3000" ...   these, each on top of the defaults
//
// Keys: fwdflat, bestpath (yes/no), beam, wbeam, maxhmmpf, post (10 ms frames of silence that end
// an utterance), vad (speech threshold); any other PocketSphinx argument as -name=value.
// LEXAVO_SWEEP_WORDS=1 prints what each stream heard to standard error; LEXAVO_SWEEP_REAL_ONLY=1
// leaves the synthetic voices out.

#include "engine_measures.h"
#include "speech_decoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QtEndian>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace lexavo::bench;
using lexavo::server::DecoderTuning;
using lexavo::server::SpeechDecoder;
using lexavo::server::SpeechModel;

namespace {

QTextStream out(stdout);

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::vector<int16_t> samplesOf(const QByteArray &pcm) {
    std::vector<int16_t> samples(size_t(pcm.size() / 2));
    qFromLittleEndian<int16_t>(pcm.constData(), qsizetype(samples.size()), samples.data());
    return samples;
}

std::optional<DecoderTuning> parseTuning(const QString &text) {
    DecoderTuning tuning;
    for (const QString &pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        const QString value = pair.section(QLatin1Char('='), 1);
        bool ok = true;
        if (key == QLatin1String("fwdflat"))
            tuning.fwdflat = value == QLatin1String("yes");
        else if (key == QLatin1String("bestpath"))
            tuning.bestpath = value == QLatin1String("yes");
        else if (key == QLatin1String("beam"))
            tuning.beam = value.toDouble(&ok);
        else if (key == QLatin1String("wbeam"))
            tuning.wordBeam = value.toDouble(&ok);
        else if (key == QLatin1String("maxhmmpf"))
            tuning.maxActiveHmms = value.toInt(&ok);
        else if (key == QLatin1String("post"))
            tuning.endSilenceFrames = value.toInt(&ok);
        else if (key == QLatin1String("vad"))
            tuning.vadThreshold = value.toDouble(&ok);
        else if (key.startsWith(QLatin1Char('-')))
            tuning.otherArguments.append({key.toLatin1(), value.toLatin1()});
        else
            ok = false;
        if (!ok)
            return std::nullopt;
    }
    return tuning;
}

struct StreamOutcome {
    ErrorCount errors;
    QList<double> endToFinalMs;
    double cpuMs = 0;
    double audioSeconds = 0;
};

StreamOutcome hear(const DecoderTuning &tuning, const QByteArray &warmUp,
                   const QList<Recording> &recordings) {
    QString problem;
    std::unique_ptr<SpeechDecoder> decoder =
        SpeechDecoder::create(SpeechModel::installed(), &problem, tuning);
    if (!decoder) {
        std::fprintf(stderr, "lexavo-decoder-sweep: %s\n", qPrintable(problem));
        std::exit(1);
    }
    decoder->warmUp(samplesOf(warmUp));

    QByteArray audio;
    QList<qint64> speechEndsMs;
    QString reference;
    for (const Recording &recording : recordings) {
        speechEndsMs.append(audio.size() / 32 + speechSpan(recording.pcm).endMs);
        audio += recording.pcm + silence(1500);
        reference += recording.reference + QLatin1Char(' ');
    }
    const std::vector<int16_t> samples = samplesOf(audio);

    StreamOutcome outcome;
    outcome.audioSeconds = double(samples.size()) / SpeechDecoder::sampleRate;
    QStringList words;
    QList<double> finalsAtMs;
    constexpr size_t chunk = SpeechDecoder::sampleRate / 10;
    constexpr qsizetype partialEvery = SpeechDecoder::sampleRate / 5;
    qsizetype sincePartial = 0;
    double freeAtMs = 0;
    for (size_t at = 0; at < samples.size(); at += chunk) {
        const double arrivedMs = double(at + chunk) / 16.0;
        double nowMs = std::max(arrivedMs, freeAtMs);
        std::span<const int16_t> rest(samples.data() + at, std::min(chunk, samples.size() - at));
        while (!rest.empty()) {
            const double before = threadCpuMs();
            const SpeechDecoder::Step step = decoder->feed(rest);
            nowMs += threadCpuMs() - before;
            rest = rest.subspan(size_t(step.consumed));
            sincePartial += step.consumed;
            if (step.utteranceEnded) {
                sincePartial = 0;
                words += step.words;
                finalsAtMs.append(nowMs);
            }
        }
        // The worker's partial hypotheses cost time too.
        if (decoder->inUtterance() && sincePartial >= partialEvery) {
            sincePartial = 0;
            const double before = threadCpuMs();
            decoder->partialWords();
            nowMs += threadCpuMs() - before;
        }
        outcome.cpuMs += nowMs - std::max(arrivedMs, freeAtMs);
        freeAtMs = nowMs;
    }
    words += decoder->finish();
    for (const qint64 end : speechEndsMs) {
        for (const double final : finalsAtMs) {
            if (final >= double(end)) {
                outcome.endToFinalMs.append(final - double(end));
                break;
            }
        }
    }
    outcome.errors = wordErrors(reference, words.join(QLatin1Char(' ')));
    if (qEnvironmentVariableIntValue("LEXAVO_SWEEP_WORDS"))
        std::fprintf(stderr, "%d errors\n  heard: %s\n  said:  %s\n", outcome.errors.errors,
                     qPrintable(words.join(QLatin1Char(' '))), qPrintable(reference));
    return outcome;
}

QString rate(const ErrorCount &count) {
    return QStringLiteral("%1 (%2/%3)")
        .arg(100.0 * count.rate(), 0, 'f', 1)
        .arg(count.errors)
        .arg(count.words);
}

const QStringList candidates{
    // What the engine ran with before these measurements.
    QStringLiteral("fwdflat=no bestpath=no maxhmmpf=3000 post=40"),
    QStringLiteral("fwdflat=no bestpath=no maxhmmpf=-1 post=40"),
    QStringLiteral("fwdflat=yes bestpath=no maxhmmpf=3000 post=40"),
    QStringLiteral("fwdflat=yes bestpath=yes maxhmmpf=3000 post=40"),
    QStringLiteral("fwdflat=yes bestpath=yes maxhmmpf=10000 post=40"),
    QStringLiteral("fwdflat=yes bestpath=yes maxhmmpf=-1 post=40"),
    QStringLiteral("fwdflat=no bestpath=yes maxhmmpf=-1 post=40"),
    QStringLiteral("fwdflat=yes bestpath=yes maxhmmpf=-1 post=30"),
    QStringLiteral("fwdflat=yes bestpath=yes maxhmmpf=-1 post=50"),
    QStringLiteral("fwdflat=yes bestpath=yes maxhmmpf=-1 post=40 beam=1e-60 wbeam=1e-40"),
    QStringLiteral("fwdflat=yes bestpath=yes maxhmmpf=-1 post=40 beam=1e-40 wbeam=1e-24"),
    QStringLiteral("fwdflat=yes bestpath=yes maxhmmpf=-1 post=40 vad=1.5"),
    QStringLiteral("fwdflat=yes bestpath=yes maxhmmpf=-1 post=40 vad=3.0"),
};

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QStringList settings = app.arguments().mid(1);
    if (settings.isEmpty())
        settings = candidates;

    QFile warmUpFile(QStringLiteral(":/lexavo/engine/warmup.raw"));
    const QByteArray warmUp = warmUpFile.open(QIODevice::ReadOnly) ? warmUpFile.readAll() : "";
    // A stream per speaker, as a session would hear them.
    QList<Recording> command = realRecordings();
    command.removeIf([](const Recording &r) { return r.name != QLatin1String("goforward"); });
    const QList<QList<Recording>> real{testdataRecordings(QStringLiteral("librivox")),
                                       testdataRecordings(QStringLiteral("cards")), command};
    QList<std::pair<QString, QList<Recording>>> synthetic;
    for (const QString &voice : spokenVoices())
        synthetic.append({voice, spokenSentences(voice)});
    const bool realOnly = qEnvironmentVariableIntValue("LEXAVO_SWEEP_REAL_ONLY");
    if (warmUp.isEmpty() || real[0].size() + real[1].size() + real[2].size() < 11 ||
        synthetic.first().second.isEmpty()) {
        std::fprintf(stderr, "lexavo-decoder-sweep: the recordings are missing\n");
        return 1;
    }

    out << "| setting | real WER % | synthetic WER % (";
    for (const auto &[voice, sentences] : synthetic)
        out << voice << (voice == synthetic.last().first ? "" : ", ");
    out << ") | end of speech -> final, ms: real median/p90 | synthetic median/p90 | CPU s per "
           "audio s |\n|---|---|---|---|---|---|\n";
    out.flush();
    for (const QString &text : settings) {
        const std::optional<DecoderTuning> tuning = parseTuning(text);
        if (!tuning) {
            std::fprintf(stderr, "lexavo-decoder-sweep: cannot read \"%s\"\n", qPrintable(text));
            return 1;
        }
        StreamOutcome heard;
        for (const QList<Recording> &speaker : real) {
            const StreamOutcome one = hear(*tuning, warmUp, speaker);
            heard.errors += one.errors;
            heard.endToFinalMs += one.endToFinalMs;
            heard.cpuMs += one.cpuMs;
            heard.audioSeconds += one.audioSeconds;
        }
        ErrorCount syntheticErrors;
        QStringList perVoice;
        QList<double> syntheticLatency;
        double cpu = heard.cpuMs, audio = heard.audioSeconds;
        for (const auto &[voice, sentences] : synthetic) {
            if (realOnly)
                break;
            const StreamOutcome spoken = hear(*tuning, warmUp, sentences);
            syntheticErrors += spoken.errors;
            perVoice.append(QString::number(100.0 * spoken.errors.rate(), 'f', 1));
            syntheticLatency += spoken.endToFinalMs;
            cpu += spoken.cpuMs;
            audio += spoken.audioSeconds;
        }
        const Spread realSpread = spreadOf(heard.endToFinalMs);
        const Spread syntheticSpread = spreadOf(syntheticLatency);
        out << "| " << text << " | " << rate(heard.errors) << " | " << rate(syntheticErrors) << " ("
            << perVoice.join(QStringLiteral(", ")) << ") | "
            << QString::number(realSpread.median, 'f', 0) << " / "
            << QString::number(realSpread.p90, 'f', 0) << " | "
            << QString::number(syntheticSpread.median, 'f', 0) << " / "
            << QString::number(syntheticSpread.p90, 'f', 0) << " | "
            << QString::number(cpu / 1000.0 / audio, 'f', 3) << " |\n";
        out.flush();
    }
    return 0;
}
