#pragma once

#include <QStringList>

namespace lexavo {

/// Registers the bundled IBM Plex Sans faces with the font database; call before the first
/// window. Returns the resource paths that could not be loaded (empty on success).
QStringList registerPlexFonts();

/// IBM Plex Sans has no Chinese or Japanese glyphs: for an interface in `language` ("ja",
/// "zh_CN") its texts fall back to the Noto Sans CJK face drawn for that language, since the
/// same character is shaped differently in each. Other languages keep the desktop's fallback.
/// Returns the face chosen, empty when none is.
QString preferFallbackFontsFor(const QString &language);

} // namespace lexavo
