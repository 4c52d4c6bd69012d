#pragma once

#include <QString>
#include <QUrl>

namespace lexavo {

/// What the views ask of the desktop: open a link with its default handler, put text on the
/// clipboard.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    /// False when no handler could be started for it.
    virtual bool openUrl(const QUrl &url) = 0;
    /// Replaces whatever the clipboard held with `text` as plain text only.
    virtual void copyText(const QString &text) = 0;

    /// The desktop's own services; needs a QGuiApplication.
    static DesktopServices &system();
};

} // namespace lexavo
