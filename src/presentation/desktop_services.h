#pragma once

#include "domain/url_opener.h"

#include <QString>

namespace lexavo {

/// What the views ask of the desktop besides opening links: put text on the clipboard.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    /// Replaces whatever the clipboard held with `text` as plain text only.
    virtual void copyText(const QString &text) = 0;
};

/// The desktop's own clipboard; needs a QGuiApplication. The application makes the one it
/// hands around.
class SystemDesktopServices final : public DesktopServices {
public:
    void copyText(const QString &text) override;
};

/// Opens links with the desktop's default handlers; needs a QGuiApplication. The application
/// makes the one it hands around.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl &url) override;
};

} // namespace lexavo
