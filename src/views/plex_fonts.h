#pragma once

#include <QStringList>

namespace lexavo {

/// Registers the bundled IBM Plex Sans faces with the font database; call before the first
/// window. Returns the resource paths that could not be loaded (empty on success).
QStringList registerPlexFonts();

} // namespace lexavo
