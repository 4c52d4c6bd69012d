// lexavo-voice-bench: how much adapting the model to a voice helps, and what it costs. For each
// espeak-ng voice: the app's first 20 enrolment sentences adapt the model, then 15 other
// sentences of the same voice are decoded as one session, without and with the transform, and
// with the transform of the next voice (someone else's). Prints a Markdown table.

#include "engine_measures.h"
#include "enrolment_sentences.h"
#include "speech_decoder.h"
#include "voice_adapter.h"
#include "voice_profile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>
#include <span>
#include <vector>

using namespace lexavo;
using namespace lexavo::bench;
using namespace lexavo::server;

namespace {

constexpr int enrolled = 20;

QByteArray speak(const QString &voice, const QString &text, const QString &scratch) {
    const QString wav = scratch + QStringLiteral("/spoken.wav");
    const QString raw = scratch + QStringLiteral("/spoken.raw");
    if (QProcess::execute(QStringLiteral("espeak-ng"),
                          {QStringLiteral("-v"), voice, QStringLiteral("-w"), wav, text}) != 0 ||
        QProcess::execute(QStringLiteral("sox"),
                          {wav, QStringLiteral("-r"), QStringLiteral("16000"), QStringLiteral("-c"),
                           QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"),
                           QStringLiteral("-e"), QStringLiteral("signed-integer"),
                           QStringLiteral("-L"), QStringLiteral("-t"), QStringLiteral("raw"), raw,
                           QStringLiteral("pad"), QStringLiteral("0.3"), QStringLiteral("0.8")}) !=
            0)
        qFatal("espeak-ng or sox failed");
    QFile file(raw);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

std::vector<int16_t> samplesOf(const QByteArray &pcm) {
    std::vector<int16_t> samples(size_t(pcm.size() / 2));
    qFromLittleEndian<int16_t>(pcm.constData(), qsizetype(samples.size()), samples.data());
    return samples;
}

// The held-out sentences as one session of one decoder, as the engine runs them.
ErrorCount session(const QList<Recording> &sentences, const QString &transform,
                   double *applyMs = nullptr) {
    QString error;
    std::unique_ptr<SpeechDecoder> decoder =
        SpeechDecoder::create(SpeechModel::installed(), &error);
    if (!decoder)
        qFatal("no decoder: %s", qPrintable(error));
    QFile warmUp(QStringLiteral(":/lexavo/engine/warmup.raw"));
    warmUp.open(QIODevice::ReadOnly);
    decoder->warmUp(samplesOf(warmUp.readAll()));
    if (!transform.isEmpty()) {
        QElapsedTimer timer;
        timer.start();
        if (!VoiceProfile(transform, SpeechModel::installed().acousticModel).applyTo(*decoder))
            qFatal("transform refused");
        if (applyMs)
            *applyMs = double(timer.nsecsElapsed()) / 1e6;
    }
    ErrorCount count;
    for (const Recording &sentence : sentences) {
        const std::vector<int16_t> all = samplesOf(sentence.pcm + silence(500));
        std::span<const int16_t> rest(all);
        QStringList words;
        while (!rest.empty()) {
            const SpeechDecoder::Step step = decoder->feed(rest);
            words += step.words;
            rest = rest.subspan(size_t(step.consumed));
        }
        words += decoder->finish();
        count += wordErrors(sentence.reference, words.join(QLatin1Char(' ')));
    }
    return count;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QStringList voices{QStringLiteral("en-us+f3"), QStringLiteral("en-gb"),
                       QStringLiteral("en-us+m7")};
    if (argc > 1)
        voices = QCoreApplication::arguments().mid(1);
    QFile heldOutFile(QStringLiteral(LEXAVO_BENCH_HELD_OUT));
    if (!heldOutFile.open(QIODevice::ReadOnly))
        qFatal("no held-out sentences");
    const QStringList heldOut =
        QString::fromUtf8(heldOutFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const SpeechModel model = SpeechModel::installed();
    const VoiceAdapter adapter(model.acousticModel, model.dictionary);

    QList<QTemporaryDir *> folders;
    QList<QList<Recording>> tests;
    QList<double> adaptSeconds;
    for (const QString &voice : voices) {
        auto *folder = new QTemporaryDir;
        folders.append(folder);
        QByteArray manifest;
        for (int i = 0; i < enrolled; ++i) {
            const QString name = QStringLiteral("%1.raw").arg(i + 1, 2, 10, QLatin1Char('0'));
            QFile file(folder->filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(speak(voice, enrolmentSentences().at(i), folder->path()));
            manifest += name.toUtf8() + '\t' + enrolmentSentences().at(i).toUtf8() + '\n';
        }
        QFile list(folder->filePath(QStringLiteral("recordings.txt")));
        list.open(QIODevice::WriteOnly);
        list.write(manifest);
        list.close();
        QList<Recording> test;
        for (const QString &sentence : heldOut)
            test.append({voice, speak(voice, sentence, folder->path()), sentence});
        tests.append(test);
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!adapter.run(folder->path(), {}, &error))
            qFatal("adaptation failed for %s: %s", qPrintable(voice), qPrintable(error));
        adaptSeconds.append(double(timer.elapsed()) / 1000.0);
    }

    out << "| voice | adapt (s) | WER without | WER with own | relative | WER with "
           "another's (whose) | transform applied (ms) |\n|---|---|---|---|---|---|---|\n";
    ErrorCount allBefore;
    ErrorCount allAfter;
    for (qsizetype v = 0; v < voices.size(); ++v) {
        const QString own = folders.at(v)->filePath(QLatin1String(VoiceAdapter::resultName));
        const qsizetype other = (v + 1) % voices.size();
        const QString others = folders.at(other)->filePath(QLatin1String(VoiceAdapter::resultName));
        double applyMs = 0;
        const ErrorCount before = session(tests.at(v), {});
        const ErrorCount after = session(tests.at(v), own, &applyMs);
        const ErrorCount foreign = session(tests.at(v), others);
        allBefore += before;
        allAfter += after;
        out << "| " << voices.at(v) << " | " << QString::number(adaptSeconds.at(v), 'f', 1) << " | "
            << QString::number(100 * before.rate(), 'f', 1) << " % (" << before.errors << "/"
            << before.words << ") | " << QString::number(100 * after.rate(), 'f', 1) << " % ("
            << after.errors << ") | "
            << QString::number(100.0 * (before.errors - after.errors) / qMax(1, before.errors), 'f',
                               0)
            << " % fewer | " << QString::number(100 * foreign.rate(), 'f', 1) << " % ("
            << voices.at(other) << ") | " << QString::number(applyMs, 'f', 0) << " |\n";
        out.flush();
    }
    out << "| all | | " << QString::number(100 * allBefore.rate(), 'f', 1) << " % | "
        << QString::number(100 * allAfter.rate(), 'f', 1) << " % | "
        << QString::number(100.0 * (allBefore.errors - allAfter.errors) / qMax(1, allBefore.errors),
                           'f', 0)
        << " % fewer | | |\n";
    qDeleteAll(folders);
    return 0;
}
