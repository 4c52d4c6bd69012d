#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace lexavo {

enum class TranslationStatus { Transcription, Translation };

QString rawValue(TranslationStatus status);
std::optional<TranslationStatus> translationStatusFromRaw(const QString &raw);

/// One recognised piece of text, as the socket decoder or the demo script delivers it.
struct TranscriptionToken {
    QUuid id = QUuid::createUuid();
    QString text; ///< exactly as delivered, leading space included
    bool isFinal = false;
    TranslationStatus translationStatus = TranslationStatus::Transcription;
    QString language; ///< may be empty
    qint64 speaker = 1;

    bool operator==(const TranscriptionToken &) const = default;
};

using TokenBatch = QList<TranscriptionToken>;

} // namespace lexavo
