#pragma once

#include <QString>
#include <array>
#include <optional>

namespace lexavo {

/// The text sizes offered for the live panes, smallest first.
enum class TextSizeStep { Small, Medium, Large, ExtraLarge };

/// One offered size: how the sidebar names it, what the user reads, and its size in points.
struct TextSize {
    TextSizeStep step;
    const char *id;
    const char *title;
    double points;
};

/// Every offered size, in the order of `TextSizeStep`.
inline constexpr std::array textSizes{
    TextSize{TextSizeStep::Small, "small", "Small", 14},
    TextSize{TextSizeStep::Medium, "medium", "Medium", 16},
    TextSize{TextSizeStep::Large, "large", "Large", 19},
    TextSize{TextSizeStep::ExtraLarge, "extraLarge", "Extra Large", 22},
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
