/*
 * Holds the sidebar's visibility and the places and sizes of the notes and dictionary panes,
 * loading them from the PreferenceStore and writing them back as they change. Each drag or resize
 * works from a start value: the move and resize calls add a distance to it, and the matching end
 * call makes the current value the start of the next gesture. Without that end call, the next
 * gesture would begin from the old start and the pane would jump.
 */
#include "workspace_layout_settings.h"

#include "preference_store.h"
#include "presentation/screen_area.h"
#include "settings_table.h"

#include <QJsonValue>

namespace lexavo {

WorkspaceLayoutSettings::WorkspaceLayoutSettings(PreferenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store) {
    load();
}

void WorkspaceLayoutSettings::load() {
    m_sidebarVisible = readBool(m_store, setting::sidebarVisible);
    // Whatever another program or a larger screen left there, a pane is at most as large as
    // the screens and at most their extent away from its anchor: drawing a pane of a hundred
    // million points aborts the renderer.
    const QSizeF extent = screenArea().size();
    // Uses the readNumber that takes explicit limits, which leaves the store unchanged. On an
    // extent 1920 wide, a stored x of -5000 loads as -1920, and the file keeps its value for a
    // larger screen.
    const auto offset = [this](const Setting &setting, double limit) {
        return readNumber(m_store, setting, setting.fallback, -limit, limit);
    };
    const auto size = [this](const Setting &setting, double limit) {
        return readNumber(m_store, setting, setting.fallback, 0.0, limit);
    };
    m_notesOffset = {offset(setting::notesOffsetX, extent.width()),
                     offset(setting::notesOffsetY, extent.height())};
    m_notesSize = {size(setting::notesWidth, extent.width()),
                   size(setting::notesHeight, extent.height())};
    m_dictionaryOffset = {offset(setting::dictionaryOffsetX, extent.width()),
                          offset(setting::dictionaryOffsetY, extent.height())};
    // The starts must match the loaded values, or the first gesture would be measured from
    // somewhere else.
    m_notesDragStart = m_notesOffset;
    m_notesResizeStart = m_notesSize;
    m_dictionaryDragStart = m_dictionaryOffset;
}

void WorkspaceLayoutSettings::setSidebarVisible(bool visible) {
    writeSetting(m_store, setting::sidebarVisible, visible);
    if (m_sidebarVisible == visible)
        return;
    m_sidebarVisible = visible;
    emit sidebarVisibleChanged();
}

void WorkspaceLayoutSettings::storePoint(const Setting &x, const Setting &y, QPointF point) {
    writeSetting(m_store, x, point.x());
    writeSetting(m_store, y, point.y());
}

// dx and dy are totals since the last endNotesMove, not steps since the previous call. From a
// start of -42, calls with 10 and then 25 give -32 and then -17.
void WorkspaceLayoutSettings::moveNotes(double dx, double dy) {
    // Offsets are never clamped: a pane may be left partly or wholly outside the window.
    m_notesOffset = m_notesDragStart + QPointF(dx, dy);
    storePoint(setting::notesOffsetX, setting::notesOffsetY, m_notesOffset);
    emit notesOffsetChanged();
}

void WorkspaceLayoutSettings::endNotesMove() {
    m_notesDragStart = m_notesOffset;
}

void WorkspaceLayoutSettings::resizeNotes(double dx, double dy) {
    // The minimum bounds the result, not the start, so after shrinking past it the pane grows
    // again only once the total distance brings it back above the minimum.
    m_notesSize = {qMax(minimumNotesSize.width(), m_notesResizeStart.width() + dx),
                   qMax(minimumNotesSize.height(), m_notesResizeStart.height() + dy)};
    writeSetting(m_store, setting::notesWidth, m_notesSize.width());
    writeSetting(m_store, setting::notesHeight, m_notesSize.height());
    emit notesSizeChanged();
}

void WorkspaceLayoutSettings::endNotesResize() {
    m_notesResizeStart = m_notesSize;
}

// Follows the same scheme as moveNotes, with its own start value, so the two panes' gestures do
// not affect each other.
void WorkspaceLayoutSettings::moveDictionary(double dx, double dy) {
    m_dictionaryOffset = m_dictionaryDragStart + QPointF(dx, dy);
    storePoint(setting::dictionaryOffsetX, setting::dictionaryOffsetY, m_dictionaryOffset);
    emit dictionaryOffsetChanged();
}

void WorkspaceLayoutSettings::endDictionaryMove() {
    m_dictionaryDragStart = m_dictionaryOffset;
}

} // namespace lexavo
