#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace lexavo {

/// The sizes the views share, in points and milliseconds: gaps between items, insets from
/// an edge, corner radii and the two common animation lengths. A size that only one view
/// uses stays in that view.
class Units : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// Between items of a row or column, smallest first.
    Q_PROPERTY(int smallSpacing MEMBER smallSpacing CONSTANT)
    Q_PROPERTY(int spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(int mediumSpacing MEMBER mediumSpacing CONSTANT)
    Q_PROPERTY(int largeSpacing MEMBER largeSpacing CONSTANT)
    Q_PROPERTY(int wideSpacing MEMBER wideSpacing CONSTANT)
    /// Insets from an edge, smallest first.
    Q_PROPERTY(int smallMargin MEMBER smallMargin CONSTANT)
    Q_PROPERTY(int margin MEMBER margin CONSTANT)
    Q_PROPERTY(int largeMargin MEMBER largeMargin CONSTANT)
    Q_PROPERTY(int wideMargin MEMBER wideMargin CONSTANT)
    /// Corners: keys and small buttons, chips and buttons, popovers and fields, cards and panes.
    Q_PROPERTY(int smallRadius MEMBER smallRadius CONSTANT)
    Q_PROPERTY(int radius MEMBER radius CONSTANT)
    Q_PROPERTY(int largeRadius MEMBER largeRadius CONSTANT)
    Q_PROPERTY(int cardRadius MEMBER cardRadius CONSTANT)
    /// A surface coming or going (sidebar, sheet, history); a banner or a slower fade.
    Q_PROPERTY(int shortDuration MEMBER shortDuration CONSTANT)
    Q_PROPERTY(int longDuration MEMBER longDuration CONSTANT)

public:
    explicit Units(QObject *parent = nullptr)
        : QObject(parent) {}

private:
    int smallSpacing = 6;
    int spacing = 8;
    int mediumSpacing = 10;
    int largeSpacing = 12;
    int wideSpacing = 14;
    int smallMargin = 12;
    int margin = 14;
    int largeMargin = 16;
    int wideMargin = 22;
    int smallRadius = 6;
    int radius = 8;
    int largeRadius = 12;
    int cardRadius = 18;
    int shortDuration = 180;
    int longDuration = 250;
};

} // namespace lexavo
