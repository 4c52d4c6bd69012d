#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

namespace lexavo {

/// Draws the bundled symbol SVGs in one colour, at the size asked for, so icons are tinted
/// the same way on every scene-graph renderer. Address: `<symbol>?color=AARRGGBB`.
class IconImageProvider : public QQuickImageProvider {
public:
    static inline const QString providerId = QStringLiteral("lexavo-icon");

    IconImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    /// Adds the provider to `engine` unless one is already there.
    static void installOn(QQmlEngine &engine);
    /// The tinted image, or a null image for an unknown symbol.
    static QImage render(const QString &symbol, const QColor &color, QSize size);
};

} // namespace lexavo
