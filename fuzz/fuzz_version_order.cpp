#include "backend/update/sparkle_version.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

// The first byte picks how the rest is read: UTF-8, or raw UTF-16 code units so that lone
// surrogates and every control character turn up too. 0xFF (never in UTF-8) splits the three.
QString textOf(QByteArrayView bytes, bool utf16) {
    if (!utf16)
        return QString::fromUtf8(bytes);
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8)));
    return text;
}

} // namespace

// The update feed's "newest item" relies on the version order being a strict weak order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool utf16 = data[0] & 1;
    QByteArrayView rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QString v[3];
    for (QString &text : v) {
        const qsizetype end = rest.indexOf('\xff');
        text = textOf(end < 0 ? rest : rest.first(end), utf16);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
    }

    int order[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            order[i][j] = sign(lexavo::compareSparkleVersions(v[i], v[j]));
    }
    for (int i = 0; i < 3; ++i) {
        if (order[i][i] != 0)
            __builtin_trap(); // irreflexive
        for (int j = 0; j < 3; ++j) {
            if (order[i][j] != -order[j][i])
                __builtin_trap(); // antisymmetric
            for (int k = 0; k < 3; ++k) {
                if (order[i][j] < 0 && order[j][k] < 0 && order[i][k] >= 0)
                    __builtin_trap(); // transitive
                if (order[i][j] == 0 && order[j][k] == 0 && order[i][k] != 0)
                    __builtin_trap(); // equivalence is transitive
                if (order[i][j] <= 0 && order[j][k] <= 0 && order[i][k] > 0)
                    __builtin_trap(); // a <= b <= c but a > c
            }
        }
    }
    return 0;
}
