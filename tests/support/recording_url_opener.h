#pragma once

#include "domain/url_opener.h"

#include <QList>

/// Stands in for the desktop's link handlers: keeps every link it is asked to open.
class RecordingUrlOpener : public lexavo::UrlOpener {
public:
    QList<QUrl> opened;
    /// When false no handler "starts": nothing is kept and the caller hears so.
    bool starts = true;

    bool open(const QUrl &url) override {
        if (!starts)
            return false;
        opened.append(url);
        return true;
    }
};
