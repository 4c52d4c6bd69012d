#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

class PreferenceStore;
struct Setting;

/// The workspace's own persisted layout: whether the sidebar shows, where the floating notes
/// and dictionary panes sit and how large the notes pane is. Every change is stored at once.
/// Move and resize gestures continue from where the previous gesture left the pane. Stored
/// sizes and offsets are brought within the screens' extent when they are loaded.
class WorkspaceLayoutSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The layout belongs to a TranscriptionViewModel.")
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible WRITE setSidebarVisible NOTIFY
                   sidebarVisibleChanged)
    Q_PROPERTY(double notesOffsetX READ notesOffsetX NOTIFY notesOffsetChanged)
    Q_PROPERTY(double notesOffsetY READ notesOffsetY NOTIFY notesOffsetChanged)
    Q_PROPERTY(double notesSizeWidth READ notesSizeWidth NOTIFY notesSizeChanged)
    Q_PROPERTY(double notesSizeHeight READ notesSizeHeight NOTIFY notesSizeChanged)
    Q_PROPERTY(double dictionaryOffsetX READ dictionaryOffsetX NOTIFY dictionaryOffsetChanged)
    Q_PROPERTY(double dictionaryOffsetY READ dictionaryOffsetY NOTIFY dictionaryOffsetChanged)

public:
    static constexpr QSizeF minimumNotesSize{300, 260};
    /// A main area narrower than this uses the compact pane widths.
    static constexpr double compactBelowWidth = 980;

    explicit WorkspaceLayoutSettings(PreferenceStore &store, QObject *parent = nullptr);

    Q_INVOKABLE static bool isCompact(double mainAreaWidth) {
        return mainAreaWidth < compactBelowWidth;
    }

    bool sidebarVisible() const { return m_sidebarVisible; }
    void setSidebarVisible(bool visible);
    double notesOffsetX() const { return m_notesOffset.x(); }
    double notesOffsetY() const { return m_notesOffset.y(); }
    double notesSizeWidth() const { return m_notesSize.width(); }
    double notesSizeHeight() const { return m_notesSize.height(); }
    double dictionaryOffsetX() const { return m_dictionaryOffset.x(); }
    double dictionaryOffsetY() const { return m_dictionaryOffset.y(); }

    // A gesture reports its translation since it began; `end*` makes the result the start
    // of the next gesture.
    Q_INVOKABLE void moveNotes(double dx, double dy);
    Q_INVOKABLE void endNotesMove();
    Q_INVOKABLE void resizeNotes(double dx, double dy);
    Q_INVOKABLE void endNotesResize();
    Q_INVOKABLE void moveDictionary(double dx, double dy);
    Q_INVOKABLE void endDictionaryMove();

signals:
    void sidebarVisibleChanged();
    void notesOffsetChanged();
    void notesSizeChanged();
    void dictionaryOffsetChanged();

private:
    void load();
    void storePoint(const Setting &x, const Setting &y, QPointF point);

    PreferenceStore &m_store;
    bool m_sidebarVisible = true;
    QPointF m_notesOffset;
    QSizeF m_notesSize;
    QPointF m_dictionaryOffset;
    QPointF m_notesDragStart;
    QSizeF m_notesResizeStart;
    QPointF m_dictionaryDragStart;
};

} // namespace lexavo
