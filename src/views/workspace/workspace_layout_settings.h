#pragma once

#include "presentation/transcription_view_model.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QtQml/qqml.h>

namespace lexavo {

class PreferenceStore;

/// The workspace's own persisted layout: whether the sidebar shows, where the floating notes
/// and dictionary panes sit and how large the notes pane is. Every change is stored at once.
/// Move and resize gestures continue from where the previous gesture left the pane. Stored
/// sizes and offsets are brought within the screens' extent when they are loaded.
class WorkspaceLayoutSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The settings use the same store as the view model's user settings.
    Q_PROPERTY(lexavo::TranscriptionViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY
                   viewModelChanged)
    Q_PROPERTY(bool sidebarVisible READ sidebarVisible WRITE setSidebarVisible NOTIFY
                   sidebarVisibleChanged)
    Q_PROPERTY(double notesOffsetX READ notesOffsetX NOTIFY notesOffsetChanged)
    Q_PROPERTY(double notesOffsetY READ notesOffsetY NOTIFY notesOffsetChanged)
    Q_PROPERTY(double notesSizeWidth READ notesSizeWidth NOTIFY notesSizeChanged)
    Q_PROPERTY(double notesSizeHeight READ notesSizeHeight NOTIFY notesSizeChanged)
    Q_PROPERTY(double dictionaryOffsetX READ dictionaryOffsetX NOTIFY dictionaryOffsetChanged)
    Q_PROPERTY(double dictionaryOffsetY READ dictionaryOffsetY NOTIFY dictionaryOffsetChanged)

public:
    static inline const QString sidebarVisibleKey = QStringLiteral("ui.sidebarVisible");
    static inline const QString notesOffsetXKey = QStringLiteral("ui.notesOffset.x");
    static inline const QString notesOffsetYKey = QStringLiteral("ui.notesOffset.y");
    static inline const QString notesSizeWidthKey = QStringLiteral("ui.notesSize.width");
    static inline const QString notesSizeHeightKey = QStringLiteral("ui.notesSize.height");
    static inline const QString dictionaryOffsetXKey = QStringLiteral("ui.dictionaryOffset.x");
    static inline const QString dictionaryOffsetYKey = QStringLiteral("ui.dictionaryOffset.y");
    static constexpr QSizeF minimumNotesSize{300, 260};
    /// A main area narrower than this uses the compact pane widths.
    static constexpr double compactBelowWidth = 980;

    explicit WorkspaceLayoutSettings(QObject *parent = nullptr);
    explicit WorkspaceLayoutSettings(PreferenceStore &store, QObject *parent = nullptr);

    /// The size of all screens together, which bounds stored sizes and offsets.
    static QSizeF screenExtent();

    Q_INVOKABLE static bool isCompact(double mainAreaWidth) {
        return mainAreaWidth < compactBelowWidth;
    }

    TranscriptionViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(TranscriptionViewModel *viewModel);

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
    void viewModelChanged();
    void sidebarVisibleChanged();
    void notesOffsetChanged();
    void notesSizeChanged();
    void dictionaryOffsetChanged();

private:
    void load(PreferenceStore *store);
    void storePoint(const QString &xKey, const QString &yKey, QPointF point);

    QPointer<TranscriptionViewModel> m_viewModel;
    PreferenceStore *m_store = nullptr;
    bool m_sidebarVisible = true;
    QPointF m_notesOffset{-42, 78};
    QSizeF m_notesSize{360, 440};
    QPointF m_dictionaryOffset{-430, 78};
    QPointF m_notesDragStart = m_notesOffset;
    QSizeF m_notesResizeStart = m_notesSize;
    QPointF m_dictionaryDragStart = m_dictionaryOffset;
};

} // namespace lexavo
