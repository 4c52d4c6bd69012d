#include "senone_dump.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace lexavo::server {

namespace {

// The largest model we know has a few thousand senones; this only keeps a damaged header from
// asking for gigabytes.
constexpr qint64 largestDump = 64LL * 1024 * 1024;

// The dump's bytes q are -log base 1.0001 of the weight, shifted right by 10 bits.
constexpr double logBase = 1.0001;
constexpr int weightShift = 10;

class Reader {
public:
    explicit Reader(QByteArray bytes)
        : m_bytes(std::move(bytes)) {}

    bool int32(qint32 *value) {
        if (m_at + 4 > m_bytes.size())
            return false;
        *value = qFromLittleEndian<qint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return true;
    }
    // One length-prefixed header string, NUL-terminated as a rule (Debian's en-us model has
    // one that is not); empty at the header's end.
    bool string(QByteArray *text) {
        qint32 length = 0;
        if (!int32(&length) || length < 0 || length > 4096 || m_at + length > m_bytes.size())
            return false;
        *text = m_bytes.mid(m_at, length);
        if (text->endsWith('\0'))
            text->chop(1);
        m_at += length;
        return true;
    }
    qsizetype position() const { return m_at; }
    qsizetype remaining() const { return m_bytes.size() - m_at; }
    QByteArray rest() const { return m_bytes.mid(m_at); }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

void appendUInt32(QByteArray &out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

std::optional<SenoneDump> SenoneDump::read(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > largestDump) {
        *error = QStringLiteral("%1 is too large for a senone dump").arg(path);
        return std::nullopt;
    }
    Reader reader(file.readAll());
    const auto broken = [&](const char *what) {
        *error = QStringLiteral("%1 is not a senone dump we can read (%2)")
                     .arg(path, QLatin1String(what));
        return std::nullopt;
    };
    QByteArray line;
    // The title, then "key value" strings up to an empty one.
    if (!reader.string(&line) || line.isEmpty())
        return broken("no title");
    int streams = 1;
    int clusters = 0;
    for (;;) {
        if (!reader.string(&line))
            return broken("damaged header");
        if (line.isEmpty())
            break;
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue; // the format's own description
        if (parts.at(0) == "feature_count")
            streams = parts.at(1).toInt();
        else if (parts.at(0) == "cluster_count")
            clusters = parts.at(1).toInt();
    }
    // Dumps with a cluster codebook hold 4-bit indices instead of weights; the models Debian
    // ships have none.
    if (clusters != 0)
        return broken("clustered weights");
    qint32 densities = 0;
    qint32 senones = 0;
    if (!reader.int32(&densities) || !reader.int32(&senones))
        return broken("no dimensions");
    if (streams < 1 || streams > 8 || densities < 1 || densities > 4096 || senones < 1 ||
        senones > 1000000)
        return broken("implausible dimensions");
    const qint64 size = qint64(streams) * densities * senones;
    if (reader.remaining() != size)
        return broken("size does not match its dimensions");
    SenoneDump dump;
    dump.m_senones = senones;
    dump.m_streams = streams;
    dump.m_densities = densities;
    dump.m_weights = reader.rest();
    return dump;
}

QByteArray SenoneDump::mixtureWeights() const {
    std::array<double, 256> weightOf{};
    for (int q = 0; q < 256; ++q)
        weightOf[size_t(q)] = std::pow(logBase, -double(q << weightShift));

    const quint32 count = quint32(m_senones) * quint32(m_streams) * quint32(m_densities);
    QByteArray out("s3\nversion 1.0\nendhdr\n");
    out.reserve(out.size() + 20 + qsizetype(count) * 4);
    appendUInt32(out, 0x11223344); // byte order mark: the reader swaps when it reads it reversed
    appendUInt32(out, quint32(m_senones));
    appendUInt32(out, quint32(m_streams));
    appendUInt32(out, quint32(m_densities));
    appendUInt32(out, count);

    const auto *weights = reinterpret_cast<const uchar *>(m_weights.constData());
    std::vector<double> row(static_cast<size_t>(m_densities));
    for (int senone = 0; senone < m_senones; ++senone) {
        for (int stream = 0; stream < m_streams; ++stream) {
            double sum = 0;
            for (int density = 0; density < m_densities; ++density) {
                const qsizetype at =
                    (qsizetype(stream) * m_densities + density) * m_senones + senone;
                row[size_t(density)] = weightOf[weights[at]];
                sum += row[size_t(density)];
            }
            // Quantisation leaves the sums a little off 1; the trainer expects distributions.
            for (double weight : row) {
                const float normalised = float(weight / sum);
                quint32 bits = 0;
                std::memcpy(&bits, &normalised, 4);
                appendUInt32(out, bits);
            }
        }
    }
    return out;
}

} // namespace lexavo::server
