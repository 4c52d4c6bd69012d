#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lexavo::server {

/// Turns what the decoder hears into the socket's token batches. Each batch carries the tokens
/// that became final since the previous batch, then the complete current set of non-final
/// tokens: the words of the utterance in progress are non-final, a finished utterance becomes
/// final as one sentence (first word capitalised, full stop at the end). Every word is a token
/// with its own leading space, speaker 1, language "en". With a translation language set, each
/// batch also carries the translation of the same text, final and non-final alike.
class CaptionStream {
public:
    /// Translates one English sentence (`final` when it is complete), or gives nothing when it
    /// cannot; it may skip a non-final one rather than hold up the captions.
    using Translate = std::function<std::optional<QString>(const QString &sentence, bool final)>;

    void setTranslation(const QString &language, Translate translate);

    /// The hypothesis of the utterance in progress; a batch when it differs from the last one.
    std::optional<QByteArray> hypothesis(const QStringList &words);
    /// The utterance ended with these words; a batch unless there is nothing to say.
    std::optional<QByteArray> utteranceEnded(const QStringList &words);

    /// The words as they read in a caption: "i" as "I", the first capitalised, and with
    /// `complete`, a full stop after the last.
    static QStringList sentenceWords(const QStringList &words, bool complete);

private:
    /// The words (and their translation) as tokens: all final, or all the non-final set.
    QByteArray batchOf(const QStringList &words, bool final);
    std::optional<QString> translated(const QStringList &sentence, bool final);

    QStringList m_pending; ///< the non-final words the client shows now
    QString m_language;
    Translate m_translate;
};

} // namespace lexavo::server
