#pragma once

#include "socket_protocol.h"

#include <QByteArrayView>
#include <optional>

namespace lexavo {

/// The usual token-batch frame, read in one pass without building a JSON tree. Answers only
/// for frames of that plain shape, exactly as the staged classifier would; for anything else
/// (nesting, escapes it does not handle, unexpected keys) it answers nothing.
std::optional<ServerMessage> classifyPlainBatch(QByteArrayView frame);

/// The staged classifier without the single-pass shortcut; the reference the shortcut must match.
ServerMessage classifyStaged(QByteArrayView frame);

} // namespace lexavo
