#include "release_notes.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace lexavo {

namespace {

// Notes are a few lists deep at most. Deeper elements keep their text but not their tags: a
// closing tag looks through the open ones, and thousands of them would make that quadratic.
constexpr qsizetype deepestNesting = 32;

bool isKept(QStringView tag) {
    static const QSet<QString> kept{
        QStringLiteral("p"),      QStringLiteral("br"),  QStringLiteral("ul"),
        QStringLiteral("ol"),     QStringLiteral("li"),  QStringLiteral("b"),
        QStringLiteral("strong"), QStringLiteral("i"),   QStringLiteral("em"),
        QStringLiteral("code"),   QStringLiteral("pre"), QStringLiteral("h1"),
        QStringLiteral("h2"),     QStringLiteral("h3"),  QStringLiteral("h4"),
        QStringLiteral("h5"),     QStringLiteral("h6"),  QStringLiteral("blockquote"),
        QStringLiteral("a")};
    return kept.contains(tag.toString());
}

// Elements whose content is not text for the reader.
bool dropsContent(QStringView tag) {
    static const QSet<QString> dropped{
        QStringLiteral("script"),   QStringLiteral("style"),   QStringLiteral("head"),
        QStringLiteral("title"),    QStringLiteral("iframe"),  QStringLiteral("object"),
        QStringLiteral("template"), QStringLiteral("svg"),     QStringLiteral("math"),
        QStringLiteral("noscript"), QStringLiteral("textarea")};
    return dropped.contains(tag.toString());
}

// The position of the '>' that ends the tag opened at `from`, quotes respected; -1 if none.
qsizetype tagEnd(const QString &html, qsizetype from) {
    QChar quote;
    for (qsizetype i = from + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return i;
        }
    }
    return -1;
}

// A link's address if it is an https one; empty otherwise.
QString httpsAddress(const QString &tag) {
    static const QRegularExpression href(
        QStringLiteral(R"re(\shref\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = href.match(tag);
    if (!match.hasMatch())
        return {};
    QString value;
    for (int group = 1; group <= 3 && value.isEmpty(); ++group)
        value = match.captured(group);
    value.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    return url.toString(QUrl::FullyEncoded);
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c) {
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "&amp;", "&#233;", "&eacute;" stay as they are; a bare '&' is escaped. Reads at most the
// longest entity, so a text full of '&' costs no more than its length.
qsizetype entityLength(const QString &html, qsizetype at) {
    const auto run = [&html](qsizetype from, qsizetype most, auto accepts) {
        qsizetype n = 0;
        while (n < most && from + n < html.size() && accepts(html.at(from + n)))
            ++n;
        return n;
    };
    qsizetype i = at + 1;
    qsizetype body = 0;
    if (i < html.size() && html.at(i) == u'#') {
        ++i;
        if (i < html.size() && (html.at(i) == u'x' || html.at(i) == u'X')) {
            ++i;
            body = run(i, 6, isHexDigit);
        } else {
            body = run(i, 7, isAsciiDigit);
        }
    } else if (i < html.size() && isAsciiLetter(html.at(i))) {
        body = 1 + run(i + 1, 31, [](QChar c) { return isAsciiLetter(c) || isAsciiDigit(c); });
        if (body < 2)
            return 0;
    }
    if (body == 0 || i + body >= html.size() || html.at(i + body) != u';')
        return 0;
    return i + body + 1 - at;
}

} // namespace

QString safeReleaseNotes(const QString &html) {
    if (!html.contains(u'<'))
        return html.trimmed().toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>"));

    QString out;
    out.reserve(html.size());
    struct Open {
        QString tag;
        bool written;
    };
    QList<Open> open;
    QString skipping; // an element whose content is dropped, until it closes
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        const QChar next = i + 1 < html.size() ? html.at(i + 1) : QChar();
        if (c == u'<' && !(next.isLetter() || next == u'/' || next == u'!')) {
            if (skipping.isEmpty())
                out += QStringLiteral("&lt;"); // "a < b" is text
            continue;
        }
        if (c == u'<') {
            if (html.mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                i = end < 0 ? html.size() : end + 2;
                continue;
            }
            const qsizetype end = tagEnd(html, i);
            if (end < 0) { // no tag after all: the rest is text
                if (skipping.isEmpty())
                    out += html.mid(i).toHtmlEscaped();
                break;
            }
            const QString tag = html.mid(i + 1, end - i - 1);
            i = end;
            const bool closing = tag.startsWith(u'/');
            qsizetype nameEnd = closing ? 1 : 0;
            while (nameEnd < tag.size() && tag.at(nameEnd).isLetterOrNumber())
                ++nameEnd;
            const QString name = tag.mid(closing ? 1 : 0, nameEnd - (closing ? 1 : 0)).toLower();
            if (!skipping.isEmpty()) {
                if (closing && name == skipping)
                    skipping.clear();
                continue;
            }
            if (name.isEmpty() || !isKept(name)) {
                if (!closing && dropsContent(name) && !tag.endsWith(u'/'))
                    skipping = name;
                continue;
            }
            if (closing) {
                qsizetype at = open.size() - 1;
                while (at >= 0 && open.at(at).tag != name)
                    --at;
                // Closes what is still open inside it too, so the output stays balanced.
                while (at >= 0 && open.size() > at) {
                    const Open last = open.takeLast();
                    if (last.written)
                        out += QStringLiteral("</%1>").arg(last.tag);
                }
                continue;
            }
            if (name == QLatin1String("br")) {
                out += QStringLiteral("<br/>");
            } else if (name == QLatin1String("a") && open.size() < deepestNesting) {
                const QString address = httpsAddress(tag);
                if (!address.isEmpty())
                    out += QStringLiteral("<a href=\"%1\">").arg(address.toHtmlEscaped());
                open.append({name, !address.isEmpty()});
            } else if (open.size() < deepestNesting) {
                out += QStringLiteral("<%1>").arg(name);
                open.append({name, true});
            }
            continue;
        }
        if (!skipping.isEmpty())
            continue;
        if (c == u'&') {
            const qsizetype length = entityLength(html, i);
            if (length > 0) {
                out += html.mid(i, length);
                i += length - 1;
            } else {
                out += QStringLiteral("&amp;");
            }
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else {
            out += c;
        }
    }
    while (!open.isEmpty()) {
        const Open last = open.takeLast();
        if (last.written)
            out += QStringLiteral("</%1>").arg(last.tag);
    }
    return out.trimmed();
}

} // namespace lexavo
