#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class QQuickItem;

namespace lexavo {

/// Tells assistive technology that the text of an item changed, so that a screen reader or a
/// braille display follows it without the keyboard's focus being there: AT-SPI's
/// text-changed events on Linux. Text items report only what the user types themselves.
class AccessibleText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `removed` at `position` of `item`'s text became `inserted`; either may be empty.
    /// Nothing is sent while no assistive technology listens.
    Q_INVOKABLE static void report(QQuickItem *item, int position, const QString &removed,
                                   const QString &inserted);
};

} // namespace lexavo
