#pragma once

#include <QString>

namespace lexavo {

// Text lengths the user sees: grapheme clusters, so an emoji, a flag or a letter with
// combining marks counts as one character and is never cut in half.

int perceivedLength(const QString &text);
/// The first `count` user-perceived characters of `text` (all of it when shorter).
QString perceivedPrefix(const QString &text, int count);

} // namespace lexavo
