#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lexavo {

// The user's choices, persisted and sent by their raw values. Each list is in offering order.

enum class AudioSource { Mic, System, Both };
enum class SttModel { ZephraGen1, ZephraGen2, Zephra25 };
enum class ContextCategory { General, Meeting, Lecture, Medical, Legal };

inline constexpr std::array allAudioSources{AudioSource::Mic, AudioSource::System,
                                            AudioSource::Both};
inline constexpr std::array allSttModels{SttModel::ZephraGen1, SttModel::ZephraGen2,
                                         SttModel::Zephra25};
inline constexpr std::array allContextCategories{ContextCategory::General, ContextCategory::Meeting,
                                                 ContextCategory::Lecture, ContextCategory::Medical,
                                                 ContextCategory::Legal};

QString rawValue(AudioSource value);
QString rawValue(SttModel value);
QString rawValue(ContextCategory value);

/// What the user reads for an audio source, wherever it is named: "Mic", "System", "Both".
QString audioSourceLabel(AudioSource value);

// Unknown raw values yield no value; each caller picks its own fallback.
std::optional<AudioSource> audioSourceFromRaw(const QString &raw);
std::optional<SttModel> sttModelFromRaw(const QString &raw);
std::optional<ContextCategory> contextCategoryFromRaw(const QString &raw);

} // namespace lexavo
