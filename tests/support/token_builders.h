#pragma once

#include "domain/transcription_token.h"

// Terse token construction for assembly tests.
inline lexavo::TranscriptionToken
tok(const QString &text, bool isFinal, qint64 speaker = 1,
    const QString &language = QStringLiteral("en"),
    lexavo::TranslationStatus status = lexavo::TranslationStatus::Transcription) {
    lexavo::TranscriptionToken t;
    t.text = text;
    t.isFinal = isFinal;
    t.speaker = speaker;
    t.language = language;
    t.translationStatus = status;
    return t;
}

inline lexavo::TranscriptionToken tl(const QString &text, bool isFinal, qint64 speaker = 1,
                                     const QString &language = QStringLiteral("ru")) {
    return tok(text, isFinal, speaker, language, lexavo::TranslationStatus::Translation);
}
