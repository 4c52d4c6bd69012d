#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QVariantList>
#include <QtQml/qqml.h>

namespace lexavo {

/// Shows a line in a text view's document with some stretches marked: the words a search
/// found. The line is inserted as plain characters and the marks as character formats, so
/// nothing in the line is ever read as markup.
class HighlightTextFormatter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickTextDocument *textDocument READ textDocument WRITE setTextDocument NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    /// {start, length} maps into `text`.
    Q_PROPERTY(QVariantList highlights READ highlights WRITE setHighlights NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor NOTIFY changed)

public:
    using QObject::QObject;

    QQuickTextDocument *textDocument() const { return m_document; }
    void setTextDocument(QQuickTextDocument *document);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QVariantList highlights() const { return m_highlights; }
    void setHighlights(const QVariantList &highlights);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor markColor() const { return m_markColor; }
    void setMarkColor(const QColor &color);

    /// The marked stretches as the document holds them, for checking what is shown.
    Q_INVOKABLE QStringList markedWords() const;

signals:
    void changed();

private:
    void rebuild();

    QPointer<QQuickTextDocument> m_document;
    QString m_text;
    QVariantList m_highlights;
    QColor m_color;
    QColor m_markColor;
};

} // namespace lexavo
