#include "caption_stream.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lexavo::server {

namespace {

const QString english = QStringLiteral("en");

QString capitalised(const QString &word) {
    return word.isEmpty() ? word : word.at(0).toUpper() + word.mid(1);
}

void appendWords(QJsonArray &tokens, const QStringList &words, bool final, const QString &language,
                 bool translation) {
    for (const QString &word : words) {
        QJsonObject token{{QStringLiteral("text"), QLatin1Char(' ') + word},
                          {QStringLiteral("is_final"), final},
                          {QStringLiteral("speaker"), 1},
                          {QStringLiteral("language"), language}};
        if (translation)
            token.insert(QStringLiteral("translation_status"), QStringLiteral("translation"));
        tokens.append(token);
    }
}

// Clients ignore a message without tokens, so an emptied non-final set is said with one empty
// non-final token: it restates nothing and clears what was shown.
QJsonObject emptyPendingToken() {
    return {{QStringLiteral("text"), QString()},
            {QStringLiteral("is_final"), false},
            {QStringLiteral("speaker"), 1},
            {QStringLiteral("language"), english}};
}

QByteArray batch(QJsonArray tokens) {
    if (tokens.isEmpty())
        tokens.append(emptyPendingToken());
    return QJsonDocument(QJsonObject{{QStringLiteral("tokens"), tokens}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

void CaptionStream::setTranslation(const QString &language, Translate translate) {
    m_language = language;
    m_translate = std::move(translate);
}

QStringList CaptionStream::sentenceWords(const QStringList &words, bool complete) {
    QStringList sentence;
    sentence.reserve(words.size());
    for (const QString &word : words) {
        const bool firstPerson = word == QLatin1String("i") || word.startsWith(QLatin1String("i'"));
        sentence.append(sentence.isEmpty() || firstPerson ? capitalised(word) : word);
    }
    if (complete && !sentence.isEmpty())
        sentence.last().append(QLatin1Char('.'));
    return sentence;
}

std::optional<QString> CaptionStream::translated(const QStringList &sentence, bool final) {
    if (!m_translate || sentence.isEmpty())
        return std::nullopt;
    return m_translate(sentence.join(QLatin1Char(' ')), final);
}

QByteArray CaptionStream::batchOf(const QStringList &words, bool final) {
    const QStringList sentence = sentenceWords(words, final);
    QJsonArray tokens;
    appendWords(tokens, sentence, final, english, false);
    if (const std::optional<QString> translation = translated(sentence, final))
        appendWords(tokens, translation->split(QLatin1Char(' '), Qt::SkipEmptyParts), final,
                    m_language, true);
    return batch(tokens);
}

std::optional<QByteArray> CaptionStream::hypothesis(const QStringList &words) {
    if (words == m_pending)
        return std::nullopt;
    m_pending = words;
    return batchOf(words, false);
}

std::optional<QByteArray> CaptionStream::utteranceEnded(const QStringList &words) {
    const bool showedPending = !m_pending.isEmpty();
    m_pending.clear();
    if (words.isEmpty() && !showedPending)
        return std::nullopt;
    return batchOf(words, true);
}

} // namespace lexavo::server
