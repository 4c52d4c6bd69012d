#include "apertium_mode.h"

#include <QProcess>
#include <cstring>

namespace lexavo::server {

namespace {

bool isReserved(char c) {
    return c != '\0' && std::strchr("\\^$/<>[]{}", c) != nullptr;
}

// The generator writes these before words it could not handle, and drops the escape of a
// user's own one, so the two could not be told apart in its output. A user's own one travels
// as a blank instead, which every program of the chain passes on untouched.
bool isMark(char c) {
    return c == '#' || c == '@' || c == '*';
}

} // namespace

QByteArray escapeForApertium(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray escaped;
    escaped.reserve(utf8.size() + 16);
    for (const char c : utf8) {
        if (c == '\0')
            continue; // it would end the text early
        if (isMark(c)) {
            escaped.append('[').append(c).append(']');
            continue;
        }
        if (isReserved(c))
            escaped.append('\\');
        escaped.append(c);
    }
    return escaped;
}

QString cleanApertiumOutput(const QByteArray &output) {
    QByteArray plain;
    plain.reserve(output.size());
    bool inBlank = false;
    for (qsizetype i = 0; i < output.size(); ++i) {
        const char c = output.at(i);
        if (c == '\\' && i + 1 < output.size()) {
            plain.append(output.at(++i));
            continue;
        }
        if (inBlank) {
            if (c == ']')
                inBlank = false;
            else
                plain.append(c);
            continue;
        }
        if (c == '[') {
            inBlank = true; // what the user wrote, passed on as it was
            continue;
        }
        // Marks of words the generator could not inflect (#), left untranslated (@) or unknown (*).
        if (isMark(c))
            continue;
        plain.append(c);
    }
    return QString::fromUtf8(plain).simplified();
}

std::optional<QList<QStringList>> programsOfMode(const QString &modeFile, QString *error) {
    QProcess rewrite;
    rewrite.start(QStringLiteral("apertium-wblank-mode"), {QStringLiteral("-z"), modeFile});
    if (!rewrite.waitForFinished(10000) || rewrite.exitStatus() != QProcess::NormalExit ||
        rewrite.exitCode() != 0) {
        *error = QStringLiteral("apertium-wblank-mode cannot read %1").arg(modeFile);
        return std::nullopt;
    }
    std::optional<QList<QStringList>> programs =
        parsePipeline(QString::fromUtf8(rewrite.readAllStandardOutput()));
    if (!programs)
        *error = QStringLiteral("%1 is not a plain pipeline").arg(modeFile);
    return programs;
}

std::optional<QList<QStringList>> parsePipeline(const QString &script) {
    QList<QStringList> programs;
    QStringList words;
    QString word;
    bool inWord = false;
    const auto endWord = [&] {
        if (inWord)
            words.append(word);
        word.clear();
        inWord = false;
    };
    const auto endProgram = [&] {
        endWord();
        if (words.isEmpty())
            return false;
        programs.append(words);
        words.clear();
        return true;
    };
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < script.size() ? script.at(i + 1) : QChar();
        if (c == QLatin1Char('\'')) {
            const qsizetype close = script.indexOf(QLatin1Char('\''), i + 1);
            if (close < 0)
                return std::nullopt;
            word += script.mid(i + 1, close - i - 1);
            inWord = true;
            i = close;
        } else if (c.isSpace()) {
            endWord();
        } else if (c == QLatin1Char('|')) {
            if (!endProgram())
                return std::nullopt;
        } else if (c == QLatin1Char('$') && !inWord &&
                   (next == QLatin1Char('1') || next == QLatin1Char('2'))) {
            // $1: the generator's option; -n leaves unknown words unmarked. $2: the tagger's, none.
            if (next == QLatin1Char('1')) {
                word = QStringLiteral("-n");
                inWord = true;
            }
            ++i;
        } else if (QStringLiteral("\"`;&<>(){}\\$*?").contains(c)) {
            return std::nullopt;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (!endProgram())
        return std::nullopt;
    return programs;
}

} // namespace lexavo::server
