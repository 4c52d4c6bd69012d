#include "choices.h"

#include "transcription_token.h"

#include <QCoreApplication>

namespace lexavo {

namespace {

template<typename Enum, std::size_t N>
std::optional<Enum> fromRaw(const std::array<Enum, N> &all, const QString &raw) {
    for (Enum value : all) {
        if (rawValue(value) == raw)
            return value;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(AudioSource value) {
    switch (value) {
    case AudioSource::Mic:
        return QStringLiteral("mic");
    case AudioSource::System:
        return QStringLiteral("system");
    case AudioSource::Both:
        return QStringLiteral("both");
    }
    return {};
}

QString audioSourceLabel(AudioSource value) {
    switch (value) {
    case AudioSource::Mic:
        return QCoreApplication::translate("lexavo::AudioSource", "Mic");
    case AudioSource::System:
        return QCoreApplication::translate("lexavo::AudioSource", "System");
    case AudioSource::Both:
        return QCoreApplication::translate("lexavo::AudioSource", "Both");
    }
    return {};
}

QString rawValue(SttModel value) {
    switch (value) {
    case SttModel::ZephraGen1:
        return QStringLiteral("zephraGen1");
    case SttModel::ZephraGen2:
        return QStringLiteral("zephraGen2");
    case SttModel::Zephra25:
        return QStringLiteral("zephra25");
    }
    return {};
}

QString rawValue(ContextCategory value) {
    switch (value) {
    case ContextCategory::General:
        return QStringLiteral("general");
    case ContextCategory::Meeting:
        return QStringLiteral("meeting");
    case ContextCategory::Lecture:
        return QStringLiteral("lecture");
    case ContextCategory::Medical:
        return QStringLiteral("medical");
    case ContextCategory::Legal:
        return QStringLiteral("legal");
    }
    return {};
}

QString rawValue(TranslationStatus status) {
    return status == TranslationStatus::Translation ? QStringLiteral("translation")
                                                    : QStringLiteral("transcription");
}

std::optional<AudioSource> audioSourceFromRaw(const QString &raw) {
    return fromRaw(allAudioSources, raw);
}

std::optional<SttModel> sttModelFromRaw(const QString &raw) {
    return fromRaw(allSttModels, raw);
}

std::optional<ContextCategory> contextCategoryFromRaw(const QString &raw) {
    return fromRaw(allContextCategories, raw);
}

std::optional<TranslationStatus> translationStatusFromRaw(const QString &raw) {
    return fromRaw(std::array{TranslationStatus::Transcription, TranslationStatus::Translation},
                   raw);
}

} // namespace lexavo
