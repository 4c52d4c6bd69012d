#pragma once

#include "stored_values.h"

#include <QByteArray>

namespace lexavo::settingsJournal {

// The settings file is rewritten in the background; until it is, every change also sits in a
// journal beside it, one line per change, appended the moment it is made. A text's change is
// recorded as the part that changed, so a keystroke in long notes costs a short line.

/// The member of the settings file that names the last journal line it already holds.
inline const QString sequenceKey = QStringLiteral("store.sequence");

/// The journal line (ending in a line break) that stores `value` under `key`.
QByteArray valueRecord(qint64 sequence, const QString &key, const QJsonValue &value);
/// The journal line that turns the text `before` into `after` under `key`.
QByteArray textRecord(qint64 sequence, const QString &key, QStringView before, QStringView after);

struct Replay {
    qint64 lastSequence = 0; ///< the highest sequence read, applied or not
    int applied = 0;
    /// A line could not be read or did not fit the value it changes: it was left out, and so
    /// were the later changes to that text until a line stored it whole. A line cut short (a
    /// write that never finished) is not damage.
    bool damaged = false;
};

/// Applies, in order, the journal's lines that come after `baseSequence` to `values`.
Replay replay(const QByteArray &journal, qint64 baseSequence, StoredValues &values);

} // namespace lexavo::settingsJournal
