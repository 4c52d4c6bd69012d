/*
 * Reads the primary screen's virtual desktop area, or a fixed 1920 by 1080 rectangle without one.
 */
#include "screen_area.h"

#include <QGuiApplication>
#include <QScreen>

namespace lexavo {

QRectF screenArea() {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableVirtualGeometry();
    return {0, 0, 1920, 1080};
}

} // namespace lexavo
