#include "engine_measures.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <unistd.h>

namespace lexavo::bench {

namespace {

const QString testdata = QStringLiteral("/usr/share/pocketsphinx/test/data");

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::optional<QByteArray> readWavSamples(const QString &path) {
    const QByteArray wav = readAll(path);
    if (!wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    // Chunks after the 12-byte RIFF header: 4-byte id, 4-byte little-endian size.
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (wav.mid(at, 4) == "fmt ") {
            const quint16 channels = qFromLittleEndian<quint16>(wav.constData() + at + 10);
            const quint32 rate = qFromLittleEndian<quint32>(wav.constData() + at + 12);
            const quint16 bits = qFromLittleEndian<quint16>(wav.constData() + at + 22);
            if (channels != 1 || rate != 16000 || bits != 16)
                return std::nullopt;
        } else if (wav.mid(at, 4) == "data") {
            return wav.mid(at + 8, size);
        }
        at += 8 + qsizetype(size) + (size % 2);
    }
    return std::nullopt;
}

QList<Recording> testdataRecordings(const QString &set) {
    // Transcript lines: "<s> words </s> (id)".
    static const QRegularExpression line(QStringLiteral("^<s>(.*)</s>\\s*\\(([^)]+)\\)"));
    const QString transcript = set == QLatin1String("cards")
                                   ? QStringLiteral("/cards/cards.transcription")
                                   : QStringLiteral("/librivox/transcription");
    QList<Recording> recordings;
    for (const QByteArray &raw : readAll(testdata + transcript).split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(raw.trimmed()));
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(2);
        if (std::optional<QByteArray> pcm =
                readWavSamples(testdata + QLatin1Char('/') + set + QLatin1Char('/') + name +
                               QStringLiteral(".wav")))
            recordings.append({name, *pcm, match.captured(1).simplified()});
    }
    return recordings;
}

QList<Recording> realRecordings() {
    QList<Recording> recordings = testdataRecordings(QStringLiteral("librivox")) +
                                  testdataRecordings(QStringLiteral("cards"));
    // Headerless 16 kHz samples; its reference is the first sentence of the grammar beside it.
    const QByteArray command = readAll(testdata + QStringLiteral("/goforward.raw"));
    if (!command.isEmpty())
        recordings.append(
            {QStringLiteral("goforward"), command, QStringLiteral("go forward ten meters")});
    return recordings;
}

QStringList spokenVoices() {
    return QStringLiteral(LEXAVO_BENCH_VOICES).split(QLatin1Char(','));
}

QList<Recording> spokenSentences(const QString &voice) {
    QList<Recording> sentences;
    QFile list(QStringLiteral(LEXAVO_BENCH_SENTENCES));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    int n = 0;
    for (const QByteArray &line : list.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QString path =
            QStringLiteral(LEXAVO_BENCH_SPEECH_DIR "/%1/sentence-%2.raw").arg(voice).arg(++n);
        const QByteArray pcm = readAll(path);
        if (pcm.isEmpty())
            return {};
        sentences.append({path, pcm, QString::fromUtf8(line.trimmed())});
    }
    return sentences;
}

QStringList normalisedWords(const QString &text) {
    static const QRegularExpression notWordish(QStringLiteral("[^a-z0-9' ]"));
    QString lower = text.toLower();
    lower.replace(notWordish, QStringLiteral(" "));
    QStringList words;
    for (const QString &word : lower.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString trimmed = word;
        while (trimmed.startsWith(QLatin1Char('\'')))
            trimmed.remove(0, 1);
        while (trimmed.endsWith(QLatin1Char('\'')))
            trimmed.chop(1);
        // The dictionary spells these two spoken words abbreviated (its "dr" is "drive"); that
        // is not an error.
        static const QHash<QString, QString> spelledOut{
            {QStringLiteral("mr"), QStringLiteral("mister")},
            {QStringLiteral("mrs"), QStringLiteral("missus")}};
        if (!trimmed.isEmpty())
            words.append(spelledOut.value(trimmed, trimmed));
    }
    return words;
}

ErrorCount wordErrors(const QString &reference, const QString &hypothesis) {
    const QStringList ref = normalisedWords(reference);
    const QStringList hyp = normalisedWords(hypothesis);
    QList<int> row(hyp.size() + 1);
    for (qsizetype j = 0; j <= hyp.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= ref.size(); ++i) {
        QList<int> next(hyp.size() + 1);
        next[0] = int(i);
        for (qsizetype j = 1; j <= hyp.size(); ++j)
            next[j] = std::min(
                {row[j] + 1, next[j - 1] + 1, row[j - 1] + (ref[i - 1] == hyp[j - 1] ? 0 : 1)});
        row = next;
    }
    return {row[hyp.size()], int(ref.size())};
}

SpeechSpan speechSpan(const QByteArray &pcm) {
    constexpr qsizetype frame = 160; // 10 ms
    constexpr double floor = 500.0;  // RMS well above a quiet room, well below speech
    const qsizetype samples = pcm.size() / 2;
    std::optional<qsizetype> first;
    qsizetype last = 0;
    for (qsizetype start = 0; start + frame <= samples; start += frame) {
        double energy = 0;
        for (qsizetype i = start; i < start + frame; ++i) {
            const double s = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
            energy += s * s;
        }
        if (std::sqrt(energy / frame) > floor) {
            if (!first)
                first = start;
            last = start + frame;
        }
    }
    return {first.value_or(0) / 16, last / 16};
}

QByteArray silence(int ms) {
    return QByteArray(qsizetype(ms) * 32, '\0');
}

Spread spreadOf(QList<double> values) {
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) {
        return values.at(
            std::min(values.size() - 1, qsizetype(q * double(values.size() - 1) + 0.5)));
    };
    return {at(0.5), at(0.9), values.last(), int(values.size())};
}

bool ServerProcess::start(const QString &program, const QStringList &extraArguments) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, QStringList{QStringLiteral("--token"), token, QStringLiteral("--port"),
                                         QStringLiteral("0")} +
                                 extraArguments);
    if (!m_process.waitForReadyRead(10000))
        return false;
    static const QRegularExpression listening(QStringLiteral("listening 127\\.0\\.0\\.1:(\\d+)"));
    const QRegularExpressionMatch match =
        listening.match(QString::fromLatin1(m_process.readLine()));
    m_port = match.hasMatch() ? quint16(match.captured(1).toUInt()) : 0;
    return m_port != 0;
}

ServerProcess::~ServerProcess() {
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

QUrl ServerProcess::socketUrl() const {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/ws/transcribe/").arg(m_port));
}

QUrl ServerProcess::baseUrl() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

qint64 ServerProcess::residentKb() const {
    const QByteArray status = readAll(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

double ServerProcess::cpuSeconds() const {
    // Fields after the command name (which is in parentheses): utime and stime are the 12th
    // and 13th of them, in clock ticks.
    const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) /
           double(::sysconf(_SC_CLK_TCK));
}

} // namespace lexavo::bench
