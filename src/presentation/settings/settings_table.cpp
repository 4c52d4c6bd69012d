/*
 * Moves typed values between a PreferenceStore and its callers, with a Setting supplying the key,
 * the fallback and the limits. A reader accepts a value only in the matching JSON type and
 * converts nothing, so a number stored as text yields the fallback. The readers taking a const
 * store bound what they return and leave the file's value alone; the two-argument readNumber can
 * also correct the store.
 */
#include "settings_table.h"

#include "preference_store.h"

#include <algorithm>
#include <cmath>

namespace lexavo {

namespace {

double storedNumber(const PreferenceStore &store, const Setting &setting, double fallback) {
    const QJsonValue value = store.value(setting.key());
    return value.isDouble() && std::isfinite(value.toDouble()) ? value.toDouble() : fallback;
}

} // namespace

bool readBool(const PreferenceStore &store, const Setting &setting) {
    Q_ASSERT(setting.type == SettingType::Bool);
    const QJsonValue value = store.value(setting.key());
    return value.isBool() ? value.toBool() : setting.fallback != 0;
}

QString readText(const PreferenceStore &store, const Setting &setting) {
    Q_ASSERT(setting.type == SettingType::Text);
    const QJsonValue value = store.value(setting.key());
    return value.isString() ? value.toString() : QString::fromLatin1(setting.fallbackText);
}

// With limits 14 to 44 and reportsCutBack set, a stored 60 returns 44 and replaces the entry; the
// fallback is returned without being bounded.
double readNumber(PreferenceStore &store, const Setting &setting) {
    Q_ASSERT(setting.type == SettingType::Number);
    const QJsonValue value = store.value(setting.key());
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return setting.fallback;
    const double bounded = std::clamp(value.toDouble(), setting.minimum, setting.maximum);
    if (bounded != value.toDouble() && setting.reportsCutBack)
        store.replaceOutOfRange(setting.key(), bounded);
    return bounded;
}

// The fallback is clamped too: 360 with a maximum of 320 gives 320. Needs minimum <= maximum, as
// std::clamp does.
double readNumber(const PreferenceStore &store, const Setting &setting, double fallback,
                  double minimum, double maximum) {
    Q_ASSERT(setting.type == SettingType::Number);
    return std::clamp(storedNumber(store, setting, fallback), minimum, maximum);
}

int readInt(const PreferenceStore &store, const Setting &setting) {
    Q_ASSERT(setting.type == SettingType::Number);
    Q_ASSERT(std::isfinite(setting.minimum) && std::isfinite(setting.maximum));
    // With limits 1 to 3, 2.9 gives 2, 0.4 gives 1 and 1e12 gives 3.
    return int(std::clamp(std::trunc(storedNumber(store, setting, setting.fallback)),
                          setting.minimum, setting.maximum));
}

void writeSetting(PreferenceStore &store, const Setting &setting, const QJsonValue &value) {
    store.setValue(setting.key(), value);
}

void writeSettingText(PreferenceStore &store, const Setting &setting, const QString &text) {
    store.setText(setting.key(), text);
}

} // namespace lexavo
