#pragma once

#include "segment_text_builder.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickTextDocument>
#include <QtQml/qqml.h>

namespace lexavo {

/// Keeps a text view's document showing one segment's paragraphs. Changes the content only
/// where the text differs, so an unchanged segment keeps the reader's selection and a growing
/// one lays out only its end.
class SegmentTextFormatter : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *textDocument READ textDocument WRITE setTextDocument NOTIFY
                   textDocumentChanged)
    Q_PROPERTY(qint64 speaker READ speaker WRITE setSpeaker NOTIFY paragraphChanged)
    Q_PROPERTY(QString finalText READ finalText WRITE setFinalText NOTIFY paragraphChanged)
    Q_PROPERTY(QString tempText READ tempText WRITE setTempText NOTIFY paragraphChanged)
    Q_PROPERTY(double fontSize READ fontSize WRITE setFontSize NOTIFY paragraphChanged)
    Q_PROPERTY(QColor primaryColor READ primaryColor WRITE setPrimaryColor NOTIFY paragraphChanged)
    Q_PROPERTY(
        QColor secondaryColor READ secondaryColor WRITE setSecondaryColor NOTIFY paragraphChanged)
    /// What the text is drawn on, so that the speaker's colour stays legible.
    Q_PROPERTY(QColor groundColor READ groundColor WRITE setGroundColor NOTIFY paragraphChanged)
    /// The width the text is laid out in; it decides whether lines are justified.
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(bool justified READ justified NOTIFY justifiedChanged)
    /// How many times the document's content was changed; lets tests see a skipped update.
    Q_PROPERTY(int replacements READ replacements NOTIFY replacementsChanged)
    /// The shown text as plain text, for assistive technology: reading it back from the text
    /// view would copy and lay out the whole segment again on every batch.
    Q_PROPERTY(QString plainText READ plainText NOTIFY replacementsChanged)

public:
    using QObject::QObject;

    QQuickTextDocument *textDocument() const { return m_document; }
    void setTextDocument(QQuickTextDocument *document);
    qint64 speaker() const { return m_paragraph.speaker; }
    void setSpeaker(qint64 speaker);
    QString finalText() const { return m_paragraph.finalText; }
    void setFinalText(const QString &text);
    QString tempText() const { return m_paragraph.tempText; }
    void setTempText(const QString &text);
    double fontSize() const { return m_paragraph.fontSize; }
    void setFontSize(double size);
    QColor primaryColor() const { return m_paragraph.primary; }
    void setPrimaryColor(const QColor &color);
    QColor secondaryColor() const { return m_paragraph.secondary; }
    void setSecondaryColor(const QColor &color);
    QColor groundColor() const { return m_paragraph.ground; }
    void setGroundColor(const QColor &color);
    int replacements() const { return m_replacements; }
    QString plainText() const { return m_builder.plainText(); }
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    bool justified() const;

    /// Brings the document up to date; the text view calls it once it is complete, since
    /// completing a text view may reset its document.
    Q_INVOKABLE void refresh();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void textDocumentChanged();
    void paragraphChanged();
    void replacementsChanged();
    void lineWidthChanged();
    void justifiedChanged();

private:
    template<typename T> void assign(T &field, const T &value);

    QPointer<QQuickTextDocument> m_document;
    SegmentParagraph m_paragraph;
    SegmentTextBuilder m_builder;
    double m_lineWidth = 0;
    bool m_complete = false;
    int m_replacements = 0;
};

} // namespace lexavo
