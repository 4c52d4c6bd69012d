#pragma once

#include <QStringView>

namespace lexavo::paragraphs {

/// A paragraph of a long segment ends at the first sentence end after this many characters.
inline constexpr qsizetype length = 320;

/// The start of the paragraph after the one starting at `from`, or -1 while it goes on.
/// Where a paragraph ends depends only on the text before it, so the breaks found in a
/// segment stay put as its final text grows.
qsizetype next(QStringView text, qsizetype from);

} // namespace lexavo::paragraphs
