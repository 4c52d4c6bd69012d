#include "sparkle_version.h"

#include <QList>

namespace lexavo {

namespace {

enum class Kind { Number, Text, Period, Separator, Dash };

Kind kindOf(QChar c) {
    if (c == QLatin1Char('.'))
        return Kind::Period;
    if (c == QLatin1Char('-'))
        return Kind::Dash;
    if (c.isDigit())
        return Kind::Number;
    if (c.isSpace() || c.isPunct())
        return Kind::Separator;
    return Kind::Text;
}

bool isSeparator(Kind kind) {
    return kind == Kind::Period || kind == Kind::Separator;
}

struct Part {
    Kind kind;
    QString text;
};

// Runs of one kind; each separator stands alone; the first "-" after the start ends the text.
QList<Part> split(const QString &version) {
    QList<Part> parts;
    for (qsizetype i = 0; i < version.size(); ++i) {
        const Kind kind = kindOf(version.at(i));
        if (i > 0 && kind == Kind::Dash)
            break;
        if (!parts.isEmpty() && parts.last().kind == kind && !isSeparator(kind))
            parts.last().text.append(version.at(i));
        else
            parts.append({kind, QString(version.at(i))});
    }
    return parts;
}

qsizetype leadingNumberAndPeriodCount(const QList<Part> &parts) {
    qsizetype count = 0;
    while (count < parts.size() &&
           (parts.at(count).kind == Kind::Number || parts.at(count).kind == Kind::Period))
        ++count;
    return count;
}

// "1.0" against "1.0.0": the shorter numeric head is padded with ".0" so that they are equal.
void padNumericHead(QList<Part> &shorter, qsizetype shorterHead, const QList<Part> &longer,
                    qsizetype longerHead) {
    for (qsizetype i = shorterHead; i < longerHead; ++i) {
        const bool period = longer.at(i).kind == Kind::Period;
        shorter.insert(i, period ? Part{Kind::Period, QStringLiteral(".")}
                                 : Part{Kind::Number, QStringLiteral("0")});
    }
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
    return x.compare(y);
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

int compareSparkleVersions(const QString &a, const QString &b) {
    QList<Part> left = split(a);
    QList<Part> right = split(b);
    const qsizetype leftHead = leadingNumberAndPeriodCount(left);
    const qsizetype rightHead = leadingNumberAndPeriodCount(right);
    if (leftHead < rightHead)
        padNumericHead(left, leftHead, right, rightHead);
    else if (rightHead < leftHead)
        padNumericHead(right, rightHead, left, leftHead);

    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const Part &x = left.at(i);
        const Part &y = right.at(i);
        const bool sameClass = x.kind == y.kind || (isSeparator(x.kind) && isSeparator(y.kind));
        if (sameClass) {
            if (x.kind == Kind::Number) {
                if (const int order = compareNumbers(x.text, y.text))
                    return order;
            } else if (x.kind == Kind::Text) {
                if (const int order = x.text.compare(y.text))
                    return sign(order);
            }
            continue;
        }
        // A letter run marks a pre-release: anything else outranks it.
        if (y.kind == Kind::Text)
            return 1;
        if (x.kind == Kind::Text)
            return -1;
        return x.kind == Kind::Number ? 1 : -1;
    }
    if (left.size() == right.size())
        return 0;
    // One goes on: more letters make it a pre-release (older), more numbers make it newer.
    const bool leftLonger = left.size() > right.size();
    const Part &extra = leftLonger ? left.at(common) : right.at(common);
    const int longerIsNewer = extra.kind == Kind::Text ? -1 : 1;
    return leftLonger ? longerIsNewer : -longerIsNewer;
}

} // namespace lexavo
