#include "sparkle_version.h"

#include <QList>

namespace lexavo {

namespace {

enum class Kind { Number, Text, Period, Separator };

Kind kindOf(QChar c) {
    if (c == QLatin1Char('.'))
        return Kind::Period;
    if (c.isDigit())
        return Kind::Number;
    if (c.isSpace() || c.isPunct())
        return Kind::Separator;
    return Kind::Text;
}

struct Part {
    Kind kind;
    QString text;
};

// The whole comparison is a comparison of these keys, so it is a total order by construction,
// whatever the feed holds.
struct VersionKey {
    // Shapes the element-by-element reading cannot line up with another version: they rank
    // below every well-formed version, so a broken feed item is never offered as an update.
    bool malformed = false;
    // The digit runs of the leading numbers-and-periods part; missing ones count as zero.
    QList<QString> head;
    // Everything after it, compared element by element.
    QList<Part> tail;
};

// Runs of one kind; each separator stands alone; the first "-" after the start ends the text.
VersionKey keyOf(const QString &version) {
    VersionKey key;
    QList<Part> parts;
    for (qsizetype i = 0; i < version.size(); ++i) {
        const QChar c = version.at(i);
        if (i > 0 && c == QLatin1Char('-'))
            break;
        if (!c.isPrint())
            key.malformed = true;
        const Kind kind = kindOf(c);
        const bool separator = kind == Kind::Period || kind == Kind::Separator;
        if (!parts.isEmpty() && parts.last().kind == kind && !separator)
            parts.last().text.append(c);
        else
            parts.append({kind, QString(c)});
    }
    if (!parts.isEmpty() && parts.first().kind != Kind::Number && parts.first().kind != Kind::Text)
        key.malformed = true;

    qsizetype i = 0;
    for (; i < parts.size(); ++i) {
        const Part &part = parts.at(i);
        if (part.kind == Kind::Number)
            key.head.append(part.text);
        else if (part.kind != Kind::Period)
            break;
        else if (i > 0 && parts.at(i - 1).kind == Kind::Period)
            key.malformed = true; // "1..2": no number between the periods
    }
    key.tail = parts.mid(i);
    return key;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

// Digit runs of any length, compared by value without overflowing.
int compareNumbers(const QString &a, const QString &b) {
    auto digits = [](const QString &text) {
        QString value;
        for (const QChar c : text)
            value.append(QChar(u'0' + c.digitValue()));
        while (value.size() > 1 && value.startsWith(QLatin1Char('0')))
            value.remove(0, 1);
        return value;
    };
    const QString x = digits(a);
    const QString y = digits(b);
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return sign(x.compare(y));
}

// "1.0" = "1.0.0": the shorter numeric head reads as padded with zeros.
int compareHeads(const QList<QString> &a, const QList<QString> &b) {
    const QString zero = QStringLiteral("0");
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (const int order =
                compareNumbers(i < a.size() ? a.at(i) : zero, i < b.size() ? b.at(i) : zero))
            return order;
    }
    return 0;
}

// A letter run marks a pre-release, so it ranks below the end of the text ("1.0b1" < "1.0"),
// which ranks below a further separator or number ("1.0" < "1.0_1", "1.0" < "1.0.1").
enum Rank { TextRank, EndRank, SeparatorRank, NumberRank };

Rank rankOf(const QList<Part> &parts, qsizetype i) {
    if (i >= parts.size())
        return EndRank;
    switch (parts.at(i).kind) {
    case Kind::Text:
        return TextRank;
    case Kind::Number:
        return NumberRank;
    case Kind::Period:
    case Kind::Separator:
        break;
    }
    return SeparatorRank;
}

int compareTails(const QList<Part> &a, const QList<Part> &b) {
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const Rank x = rankOf(a, i);
        const Rank y = rankOf(b, i);
        if (x != y)
            return x < y ? -1 : 1;
        int order = 0;
        if (x == NumberRank)
            order = compareNumbers(a.at(i).text, b.at(i).text);
        else if (x == TextRank)
            order = sign(a.at(i).text.compare(b.at(i).text));
        if (order)
            return order;
    }
    return 0;
}

} // namespace

int compareSparkleVersions(const QString &a, const QString &b) {
    const VersionKey x = keyOf(a);
    const VersionKey y = keyOf(b);
    if (x.malformed != y.malformed)
        return x.malformed ? -1 : 1;
    if (const int order = compareHeads(x.head, y.head))
        return order;
    return compareTails(x.tail, y.tail);
}

} // namespace lexavo
