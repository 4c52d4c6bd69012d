#pragma once

#include "domain/transcript_segment.h"
#include "presentation/segment_list_model.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

/// One laid-out caption line: the settled words, then the still-changing ones.
struct CaptionLine {
    QString finalPart;
    QString tempPart;

    QString text() const { return finalPart + tempPart; }
    bool operator==(const CaptionLine &) const = default;
};

/// What the caption overlay shows: the last few lines of a live segment list, wrapped at the
/// overlay's width in the overlay's font. Every segment begins a new line, so a change of
/// speaker is never run into the previous speaker's words. The lines follow the list as it
/// changes.
class CaptionOverlayModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lexavo::SegmentListModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int maxLines READ maxLines WRITE setMaxLines NOTIFY layoutChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY layoutChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY layoutChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY layoutChanged)
    Q_PROPERTY(
        QColor secondaryColor READ secondaryColor WRITE setSecondaryColor NOTIFY layoutChanged)
    /// The shown lines as plain text, oldest first.
    Q_PROPERTY(QStringList lines READ lines NOTIFY linesChanged)
    /// The shown lines as styled text, still-changing words in italics and the secondary colour.
    Q_PROPERTY(QString styledText READ styledText NOTIFY linesChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY linesChanged)

public:
    static constexpr int minimumLines = 1;
    static constexpr int maximumLines = 3;

    using QObject::QObject;

    /// The last `maxLines` lines of `segments` wrapped at `width` (no wrapping when it is not
    /// positive). Still-changing text is measured in italics, as it is drawn.
    static QList<CaptionLine> lastLines(const SegmentList &segments, int maxLines,
                                        const QFont &font, double width);

    SegmentListModel *source() const { return m_source; }
    void setSource(SegmentListModel *source);
    int maxLines() const { return m_maxLines; }
    void setMaxLines(int lines);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    QColor primaryColor() const { return m_primary; }
    void setPrimaryColor(const QColor &color);
    QColor secondaryColor() const { return m_secondary; }
    void setSecondaryColor(const QColor &color);

    const QList<CaptionLine> &captionLines() const { return m_lines; }
    QStringList lines() const;
    QString styledText() const;
    bool isEmpty() const { return m_lines.isEmpty(); }

signals:
    void sourceChanged();
    void layoutChanged();
    void linesChanged();

private:
    void refresh();

    QPointer<SegmentListModel> m_source;
    int m_maxLines = 2;
    QFont m_font;
    double m_lineWidth = 0;
    QColor m_primary{Qt::black};
    QColor m_secondary{Qt::darkGray};
    QList<CaptionLine> m_lines;
};

} // namespace lexavo
