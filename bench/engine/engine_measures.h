#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// What the on-device engine benchmark measures with: recordings, word error rate, where speech
// starts and ends in a recording, and the server process it runs against.
namespace lexavo::bench {

/// One recording with what was said in it.
struct Recording {
    QString name;
    QByteArray pcm; ///< 16 kHz mono signed 16-bit samples
    QString reference;

    double seconds() const { return double(pcm.size()) / 32000.0; }
};

/// The samples of a 16 kHz mono 16-bit WAV file, or nothing.
std::optional<QByteArray> readWavSamples(const QString &path);
/// Recordings of pocketsphinx-testdata: `set` "librivox" or "cards", with their transcripts.
QList<Recording> testdataRecordings(const QString &set);
/// Every real recording of pocketsphinx-testdata that has a reference: librivox, cards and the
/// one spoken command.
QList<Recording> realRecordings();
/// Sentences spoken by espeak-ng in `voice` at build time, with the text they were made from.
QList<Recording> spokenSentences(const QString &voice);
/// The voices the sentences were spoken in, the one the decoder warms up with first.
QStringList spokenVoices();

/// Lower case, punctuation gone except apostrophes inside words.
QStringList normalisedWords(const QString &text);

/// Word errors (substitutions, insertions, deletions) against a reference.
struct ErrorCount {
    int errors = 0;
    int words = 0;
    double rate() const { return words ? double(errors) / words : 0.0; }
    ErrorCount &operator+=(const ErrorCount &o) {
        errors += o.errors;
        words += o.words;
        return *this;
    }
};
ErrorCount wordErrors(const QString &reference, const QString &hypothesis);

/// Where speech starts and ends in samples, in milliseconds (10 ms frames above a loudness floor).
struct SpeechSpan {
    qint64 onsetMs = 0;
    qint64 endMs = 0;
};
SpeechSpan speechSpan(const QByteArray &pcm);

/// Silence of `ms` milliseconds as samples.
QByteArray silence(int ms);

/// Median and 90th percentile of a list of numbers.
struct Spread {
    double median = 0;
    double p90 = 0;
    double max = 0;
    int count = 0;
};
Spread spreadOf(QList<double> values);

/// lexavo-server started as its own process on 127.0.0.1.
class ServerProcess {
public:
    static inline const QString token = QStringLiteral("bench-token");

    bool start(const QString &program, const QStringList &extraArguments = {});
    ~ServerProcess();
    QUrl socketUrl() const;
    QUrl baseUrl() const;
    /// Resident memory in kB.
    qint64 residentKb() const;
    /// CPU time used so far (user and system), in seconds.
    double cpuSeconds() const;

private:
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace lexavo::bench
