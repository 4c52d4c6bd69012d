#include "desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>

namespace lexavo {

void SystemDesktopServices::copyText(const QString &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Plain text only, so a rich-text paste target cannot pick up anything else.
    auto *data = new QMimeData;
    data->setText(text);
    clipboard->setMimeData(data);
}

bool DesktopUrlOpener::open(const QUrl &url) {
    return QDesktopServices::openUrl(url);
}

} // namespace lexavo
