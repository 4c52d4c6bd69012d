#pragma once

#include <QString>

namespace lexavo {

/// Orders two version texts the way Sparkle's standard comparator does: split into runs of
/// digits, letters and separators; numbers compare by value, letters by text; a release
/// outranks a pre-release of the same number ("1.0" > "1.0b1"); missing trailing numbers count
/// as zero ("1.0" = "1.0.0"); a "-" ends the part that is compared.
/// It is a total order over every text. Texts that cannot be read that way (a non-printing
/// character, a leading separator, "1..2") rank below every well-formed version.
/// Returns a negative number, zero or a positive number as `a` is older, equal or newer.
int compareSparkleVersions(const QString &a, const QString &b);

} // namespace lexavo
