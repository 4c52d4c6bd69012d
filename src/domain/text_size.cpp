#include "text_size.h"

#include <algorithm>
#include <cmath>

namespace lexavo {

double textSizePoints(TextSizeStep step) {
    return textSizes.at(std::size_t(step)).points;
}

TextSizeStep nearestTextSizeStep(double points) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < textSizes.size(); ++i) {
        // Strictly closer only: on a tie the earlier (smaller) step stays.
        if (std::abs(textSizes[i].points - points) < std::abs(textSizes[best].points - points))
            best = i;
    }
    return textSizes[best].step;
}

std::optional<TextSizeStep> textSizeStepFromId(const QString &id) {
    for (const TextSize &size : textSizes) {
        if (id == QLatin1String(size.id))
            return size.step;
    }
    return std::nullopt;
}

double clampedTextSize(double points) {
    return std::clamp(points, textSizes.front().points, textSizes.back().points);
}

double steppedTextSize(double points, int direction) {
    const int at = std::clamp(int(nearestTextSizeStep(points)) + (direction > 0 ? 1 : -1), 0,
                              int(textSizes.size()) - 1);
    return textSizes.at(std::size_t(at)).points;
}

} // namespace lexavo
