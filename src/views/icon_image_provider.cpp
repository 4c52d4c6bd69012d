#include "icon_image_provider.h"

#include <QPainter>
#include <QQmlEngine>
#include <QSvgRenderer>
#include <QUrl>
#include <QUrlQuery>

namespace lexavo {

namespace {
constexpr int defaultEdge = 64;
}

IconImageProvider::IconImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

void IconImageProvider::installOn(QQmlEngine &engine) {
    if (!engine.imageProvider(providerId))
        engine.addImageProvider(providerId, new IconImageProvider);
}

QImage IconImageProvider::render(const QString &symbol, const QColor &color, QSize size) {
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(symbol));
    if (!svg.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    // Keep the shape's coverage, replace its colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
    const qsizetype mark = id.indexOf(u'?');
    const QString symbol = QUrl::fromPercentEncoding(id.left(mark).toUtf8());
    QColor color(Qt::black);
    if (mark >= 0) {
        const QString hex = QUrlQuery(id.mid(mark + 1)).queryItemValue(QStringLiteral("color"));
        if (const QColor parsed(u'#' + hex); parsed.isValid())
            color = parsed;
    }
    QSize edge = requestedSize;
    if (edge.width() <= 0)
        edge.setWidth(edge.height() > 0 ? edge.height() : defaultEdge);
    if (edge.height() <= 0)
        edge.setHeight(edge.width());
    QImage image = render(symbol, color, edge);
    if (image.isNull()) {
        image = QImage(edge, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size)
        *size = image.size();
    return image;
}

} // namespace lexavo
