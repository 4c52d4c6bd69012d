#pragma once

#include <QStringList>

namespace lexavo {

/// The sentences a person reads to adapt this computer's speech model to their voice: everyday
/// English that between them use every sound of the language several times, in the order
/// they are shown.
const QStringList &enrolmentSentences();

} // namespace lexavo
