#pragma once

#include <QString>

namespace lexavo {

/// An update feed's release notes as rich text that is safe to show: paragraphs, lists,
/// emphasis, headings, code and links to https addresses only. Scripts, styles, images and
/// every attribute but a link's address are dropped, so the notes load nothing and run
/// nothing. Text without any markup keeps its line breaks.
QString safeReleaseNotes(const QString &html);

} // namespace lexavo
