#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace lexavo {

/// The text sizes offered for the live panes, smallest first.
enum class TextSizeStep { Small, Medium, Large, ExtraLarge, Huge, Largest };

/// One offered size: how the sidebar names it, what the user reads, and its size in points.
struct TextSize {
    TextSizeStep step;
    const char *id;
    const char *title; ///< marked for translation; translated where it is shown
    double points;
};

/// Every offered size, in the order of `TextSizeStep`.
inline constexpr std::array textSizes{
    TextSize{TextSizeStep::Small, "small", QT_TRANSLATE_NOOP("lexavo::TextSize", "Small"), 14},
    TextSize{TextSizeStep::Medium, "medium", QT_TRANSLATE_NOOP("lexavo::TextSize", "Medium"), 16},
    TextSize{TextSizeStep::Large, "large", QT_TRANSLATE_NOOP("lexavo::TextSize", "Large"), 19},
    TextSize{TextSizeStep::ExtraLarge, "extraLarge",
             QT_TRANSLATE_NOOP("lexavo::TextSize", "Extra Large"), 22},
    // For readers who need captions much larger: up to twice the extra large size.
    TextSize{TextSizeStep::Huge, "huge", QT_TRANSLATE_NOOP("lexavo::TextSize", "Huge"), 30},
    TextSize{TextSizeStep::Largest, "largest", QT_TRANSLATE_NOOP("lexavo::TextSize", "Largest"),
             44},
};

double textSizePoints(TextSizeStep step);
/// The step closest to `points`; ties pick the smaller.
TextSizeStep nearestTextSizeStep(double points);
/// Unknown ids yield no step.
std::optional<TextSizeStep> textSizeStepFromId(const QString &id);
/// `points` held between the smallest and the largest step.
double clampedTextSize(double points);
/// The size one step up (`direction` > 0) or down from the step nearest `points`; it stays
/// at either end.
double steppedTextSize(double points, int direction);

} // namespace lexavo
