#include "workspace_layout_settings.h"

#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"

#include <QGuiApplication>
#include <QJsonValue>
#include <QScreen>
#include <algorithm>

namespace lexavo {

namespace {

double storedNumber(const PreferenceStore &store, const QString &key, double fallback) {
    const QJsonValue value = store.value(key);
    return value.isDouble() ? value.toDouble() : fallback;
}

} // namespace

QSizeF WorkspaceLayoutSettings::screenExtent() {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableVirtualSize();
    return {8192, 8192};
}

WorkspaceLayoutSettings::WorkspaceLayoutSettings(QObject *parent)
    : QObject(parent) {}

WorkspaceLayoutSettings::WorkspaceLayoutSettings(PreferenceStore &store, QObject *parent)
    : QObject(parent) {
    load(&store);
}

void WorkspaceLayoutSettings::setViewModel(TranscriptionViewModel *viewModel) {
    if (m_viewModel == viewModel)
        return;
    m_viewModel = viewModel;
    emit viewModelChanged();
    if (m_viewModel)
        load(m_viewModel->store());
}

void WorkspaceLayoutSettings::load(PreferenceStore *store) {
    m_store = store;
    if (!m_store)
        return;
    const QJsonValue sidebar = m_store->value(sidebarVisibleKey);
    m_sidebarVisible = sidebar.isBool() ? sidebar.toBool() : true;
    // Whatever another program or a larger screen left there, a pane is at most as large as
    // the screens and at most their extent away from its anchor: drawing a pane of a hundred
    // million points aborts the renderer.
    const QSizeF extent = screenExtent();
    const auto offset = [this](const QString &key, double fallback, double limit) {
        return std::clamp(storedNumber(*m_store, key, fallback), -limit, limit);
    };
    const auto size = [this](const QString &key, double fallback, double limit) {
        return std::clamp(storedNumber(*m_store, key, fallback), 0.0, limit);
    };
    m_notesOffset = {offset(notesOffsetXKey, -42, extent.width()),
                     offset(notesOffsetYKey, 78, extent.height())};
    m_notesSize = {size(notesSizeWidthKey, 360, extent.width()),
                   size(notesSizeHeightKey, 440, extent.height())};
    m_dictionaryOffset = {offset(dictionaryOffsetXKey, -430, extent.width()),
                          offset(dictionaryOffsetYKey, 78, extent.height())};
    m_notesDragStart = m_notesOffset;
    m_notesResizeStart = m_notesSize;
    m_dictionaryDragStart = m_dictionaryOffset;
    emit sidebarVisibleChanged();
    emit notesOffsetChanged();
    emit notesSizeChanged();
    emit dictionaryOffsetChanged();
}

void WorkspaceLayoutSettings::setSidebarVisible(bool visible) {
    if (m_store)
        m_store->setValue(sidebarVisibleKey, visible);
    if (m_sidebarVisible == visible)
        return;
    m_sidebarVisible = visible;
    emit sidebarVisibleChanged();
}

void WorkspaceLayoutSettings::storePoint(const QString &xKey, const QString &yKey, QPointF point) {
    if (!m_store)
        return;
    m_store->setValue(xKey, point.x());
    m_store->setValue(yKey, point.y());
}

void WorkspaceLayoutSettings::moveNotes(double dx, double dy) {
    // Offsets are never clamped: a pane may be left partly or wholly outside the window.
    m_notesOffset = m_notesDragStart + QPointF(dx, dy);
    storePoint(notesOffsetXKey, notesOffsetYKey, m_notesOffset);
    emit notesOffsetChanged();
}

void WorkspaceLayoutSettings::endNotesMove() {
    m_notesDragStart = m_notesOffset;
}

void WorkspaceLayoutSettings::resizeNotes(double dx, double dy) {
    m_notesSize = {qMax(minimumNotesSize.width(), m_notesResizeStart.width() + dx),
                   qMax(minimumNotesSize.height(), m_notesResizeStart.height() + dy)};
    if (m_store) {
        m_store->setValue(notesSizeWidthKey, m_notesSize.width());
        m_store->setValue(notesSizeHeightKey, m_notesSize.height());
    }
    emit notesSizeChanged();
}

void WorkspaceLayoutSettings::endNotesResize() {
    m_notesResizeStart = m_notesSize;
}

void WorkspaceLayoutSettings::moveDictionary(double dx, double dy) {
    m_dictionaryOffset = m_dictionaryDragStart + QPointF(dx, dy);
    storePoint(dictionaryOffsetXKey, dictionaryOffsetYKey, m_dictionaryOffset);
    emit dictionaryOffsetChanged();
}

void WorkspaceLayoutSettings::endDictionaryMove() {
    m_dictionaryDragStart = m_dictionaryOffset;
}

} // namespace lexavo
