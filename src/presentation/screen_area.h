#pragma once

#include <QRectF>

namespace lexavo {

/// The screens' available area together. Stored places and sizes of windows and panes are
/// brought within it when they are read, since the screens may have changed since.
QRectF screenArea();

} // namespace lexavo
