/*
 * Computes, checks and stores the numbers of a voice transform, tied to one acoustic model by a
 * hash. A saved file is a magic line, a line with the model's fingerprint, and then the body that
 * text() writes; load() checks both lines before it hands the rest to parse(). The values sit in
 * one flat list that only the stream lengths divide, so parse() and text() must walk it in the
 * same order.
 */
#include "voice_transform.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <cmath>
#include <sys/stat.h>

namespace lexavo::server {

namespace {

// load() compares this with the whole first line, so a changed number makes it refuse files saved
// before.
const QByteArray magic = QByteArrayLiteral("lexavo-voice-transform 1");
// A transform for three streams of 13 coefficients is about 8 KB of text.
constexpr qint64 largestFile = 256 * 1024;
constexpr int mostStreams = 8;
// With both limits a transform holds at most 8 * (64 * 64 + 2 * 64) = 33792 values.
constexpr int longestStream = 64;

} // namespace

QByteArray VoiceTransform::modelFingerprint(const QString &acousticModel, QString *error) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char *part : {"mdef", "means", "variances"}) {
        QFile file(acousticModel + QLatin1Char('/') + QLatin1String(part));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
            return {};
        }
        // The name marks where each file begins, so the same bytes divided differently among the
        // three give another hash.
        hash.addData(part);
        if (!hash.addData(&file)) {
            *error = QStringLiteral("cannot read %1").arg(file.fileName());
            return {};
        }
    }
    // Hex holds no line break, which load() needs to find the fingerprint as one line.
    return hash.result().toHex();
}

std::optional<VoiceTransform> VoiceTransform::parse(const QByteArray &text, QString *error) {
    // Line breaks count as plain spaces here, so the layout of the text does not matter, only the
    // order of its numbers.
    const QList<QByteArray> tokens = text.simplified().split(' ');
    qsizetype at = 0;
    const auto integer = [&](int low, int high, int *value) {
        if (at >= tokens.size())
            return false;
        bool ok = false;
        *value = tokens.at(at++).toInt(&ok);
        return ok && *value >= low && *value <= high;
    };
    int classes = 0;
    int streams = 0;
    if (!integer(1, 1, &classes)) {
        *error = QStringLiteral("the transform must have exactly one class");
        return std::nullopt;
    }
    if (!integer(1, mostStreams, &streams)) {
        *error = QStringLiteral("the transform has an implausible number of streams");
        return std::nullopt;
    }
    VoiceTransform transform;
    for (int stream = 0; stream < streams; ++stream) {
        int length = 0;
        if (!integer(1, longestStream, &length)) {
            *error = QStringLiteral("stream %1 has an implausible length").arg(stream);
            return std::nullopt;
        }
        transform.m_lengths.append(length);
        // A stream of length 13 has 169 matrix values, 13 offsets and 13 scales, 195 in all; its
        // scales start at i = 182.
        const int count = length * length + 2 * length;
        for (int i = 0; i < count; ++i) {
            bool ok = false;
            // When the tokens run out, `ok` stays false, so a truncated text is refused below and
            // the 0.0 is never stored.
            const double value = at < tokens.size() ? tokens.at(at++).toDouble(&ok) : 0.0;
            const bool isScale = i >= length * length + length;
            if (!ok || !std::isfinite(value) || (isScale && value <= 0)) {
                *error = QStringLiteral("stream %1 of the transform is damaged").arg(stream);
                return std::nullopt;
            }
            transform.m_values.append(value);
        }
    }
    if (at != tokens.size()) {
        *error = QStringLiteral("the transform has more numbers than its header announces");
        return std::nullopt;
    }
    return transform;
}

std::optional<VoiceTransform>
VoiceTransform::load(const QString &path, const QByteArray &fingerprint, QString *problem) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > largestFile) {
        *problem = QStringLiteral("%1 is too large to be a voice transform").arg(path);
        return std::nullopt;
    }
    const QByteArray contents = file.readAll();
    const qsizetype firstEnd = contents.indexOf('\n');
    // A missing first line break carries through as -1, so the one test below covers both.
    const qsizetype secondEnd = firstEnd < 0 ? -1 : contents.indexOf('\n', firstEnd + 1);
    if (secondEnd < 0 || contents.left(firstEnd) != magic) {
        *problem = QStringLiteral("%1 is not a voice transform").arg(path);
        return std::nullopt;
    }
    const QByteArray model = contents.mid(firstEnd + 1, secondEnd - firstEnd - 1);
    // Checked before parsing, so a file for another model is reported as that even if its numbers
    // are damaged too.
    if (model != "model " + fingerprint) {
        *problem = QStringLiteral("%1 was made for another speech model").arg(path);
        return std::nullopt;
    }
    QString why;
    std::optional<VoiceTransform> transform = parse(contents.mid(secondEnd + 1), &why);
    if (!transform)
        *problem = QStringLiteral("%1 is damaged: %2").arg(path, why);
    return transform;
}

bool VoiceTransform::save(const QString &path, const QByteArray &fingerprint,
                          QString *error) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    // Before a byte is written: the file tells how this person speaks.
    if (::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0) {
        *error = QStringLiteral("cannot make %1 private").arg(path);
        file.cancelWriting();
        return false;
    }
    // A failed write is remembered by QSaveFile and makes commit() return false, leaving any
    // earlier file at `path` as it was.
    file.write(magic + "\nmodel " + fingerprint + '\n' + text());
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QByteArray VoiceTransform::text() const {
    QByteArray out = "1\n" + QByteArray::number(m_lengths.size()) + '\n';
    // Runs on across the streams: each takes (length + 2) * length values, the same count parse()
    // reads.
    qsizetype at = 0;
    for (const int length : m_lengths) {
        out += QByteArray::number(length) + '\n';
        // Matrix rows, then the offset, then the variance scale: one line each.
        for (int row = 0; row < length + 2; ++row) {
            for (int i = 0; i < length; ++i)
                out += QByteArray::number(m_values.at(at++), 'g', 9) + ' ';
            out += '\n';
        }
    }
    return out;
}

} // namespace lexavo::server
