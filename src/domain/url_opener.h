#pragma once

#include <QUrl>

namespace lexavo {

/// Hands a link to the desktop's handler for it: the browser for sign-in, a download or a
/// support page, the dialler for a tel: link. The application makes one and gives it to
/// everything that opens links; a test gives its own, which records what it was asked.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// False when no handler could be started for `url`.
    virtual bool open(const QUrl &url) = 0;
};

} // namespace lexavo
