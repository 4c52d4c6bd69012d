/*
 * Keeps the rules for which sheets, popover and panes of a workspace may be open together. Every
 * change to sheets or popover ends in `apply`, which stores both and then signals only what
 * differs. Panes go through `setPaneOpen`, which flips a local flag for the dictionary and history
 * and writes to the owning settings object for the sidebar, notes and overlay. For those three the
 * change signal comes back through the connections made in the constructor, so changes from
 * elsewhere are reported the same way.
 */
#include "open_surfaces.h"

#include "presentation/overlay/caption_overlay_settings.h"
#include "presentation/settings/user_settings.h"
#include "presentation/settings/workspace_layout_settings.h"

namespace lexavo {

OpenSurfaces::OpenSurfaces(UserSettings &settings, WorkspaceLayoutSettings &layout,
                           CaptionOverlaySettings &overlay, bool keepsHistory, QObject *parent)
    : QObject(parent)
    , m_settings(&settings)
    , m_layout(&layout)
    , m_overlay(&overlay)
    , m_keepsHistory(keepsHistory) {
    connect(&settings, &UserSettings::showNotepadChanged, this, &OpenSurfaces::notesOpenChanged);
    connect(&overlay, &CaptionOverlaySettings::openChanged, this,
            &OpenSurfaces::overlayOpenChanged);
    // The sidebar's popovers go with it, however it was hidden.
    connect(&layout, &WorkspaceLayoutSettings::sidebarVisibleChanged, this, [this] {
        // The popover closes before the sidebar's own signal goes out, so its listeners do not
        // find a sidebar popover still open over a hidden sidebar.
        if (!sidebarShown() && belongsToSidebar(m_popover))
            apply(m_sheets, Popover::NoPopover);
        emit sidebarShownChanged();
    });
}

bool OpenSurfaces::belongsToSidebar(Popover popover) {
    // There is no default case, so a compiler that checks enum switches can point out a new
    // popover not yet sorted here. `Support` counts as the sidebar's despite its name.
    switch (popover) {
    case Popover::SidebarModel:
    case Popover::SidebarContext:
    case Popover::SidebarTextSize:
    case Popover::SidebarAudioDevices:
    case Popover::SidebarLanguage:
    case Popover::Support:
        return true;
    case Popover::NoPopover:
    case Popover::ToolbarModel:
    case Popover::ToolbarContext:
        break;
    }
    return false;
}

// The stored panes read as closed once the object that holds their state is gone.
bool OpenSurfaces::isPaneOpen(Pane pane) const {
    switch (pane) {
    case Pane::Sidebar:
        return m_layout && m_layout->sidebarVisible();
    case Pane::Notes:
        return m_settings && m_settings->showNotepad();
    case Pane::Dictionary:
        return m_dictionaryOpen;
    case Pane::History:
        return m_historyOpen;
    case Pane::Overlay:
        return m_overlay && m_overlay->isOpen();
    }
    return false;
}

void OpenSurfaces::openSheet(Sheet sheet) {
    if (sheet == Sheet::NoSheet || isSheetOpen(sheet))
        return;
    // With `Context` open, a request for `TranslationPicker` is dropped, while `Shortcuts` gives
    // the stack {Context, Shortcuts}.
    if (!m_sheets.isEmpty() && sheet != Sheet::Shortcuts)
        return;
    apply(m_sheets + QList<Sheet>{sheet}, Popover::NoPopover);
}

void OpenSurfaces::closeSheet(Sheet sheet) {
    if (!isSheetOpen(sheet))
        return;
    // The removal works on a copy because `apply` compares the new list with `m_sheets`; editing
    // the member directly would hide the change and lose the signal.
    QList<Sheet> rest = m_sheets;
    rest.removeAll(sheet);
    apply(rest, m_popover);
}

void OpenSurfaces::toggleSheet(Sheet sheet) {
    if (isSheetOpen(sheet))
        closeSheet(sheet);
    else
        openSheet(sheet);
}

void OpenSurfaces::togglePopover(Popover popover) {
    if (popover == Popover::NoPopover)
        return;
    // Closing is tested before the refusals below, which apply only to opening.
    if (m_popover == popover) {
        apply(m_sheets, Popover::NoPopover);
        return;
    }
    if (!m_sheets.isEmpty() || (belongsToSidebar(popover) && !sidebarShown()))
        return;
    apply(m_sheets, popover);
}

void OpenSurfaces::closePopover(Popover popover) {
    if (m_popover == popover)
        apply(m_sheets, Popover::NoPopover);
}

void OpenSurfaces::togglePane(Pane pane) {
    setPaneOpen(pane, !isPaneOpen(pane));
}

void OpenSurfaces::closePane(Pane pane) {
    setPaneOpen(pane, false);
}

void OpenSurfaces::searchHistory() {
    setPaneOpen(Pane::History, true);
    // The flag is still false here when no sessions are kept, as `setPaneOpen` refused; no search
    // is requested then.
    if (!m_historyOpen || !m_sheets.isEmpty())
        return;
    // The count rises before the signal, so a handler that reads the property sees the new number.
    ++m_historySearchRequests;
    emit historySearchRequested();
}

bool OpenSurfaces::closeTop() {
    if (m_popover != Popover::NoPopover) {
        apply(m_sheets, Popover::NoPopover);
        return true;
    }
    if (m_sheets.isEmpty())
        return false;
    closeSheet(m_sheets.last());
    return true;
}

void OpenSurfaces::setPaneOpen(Pane pane, bool open) {
    if (isPaneOpen(pane) == open)
        return;
    switch (pane) {
    case Pane::Sidebar:
        if (m_layout)
            m_layout->setSidebarVisible(open); // stored; its change signal closes popovers
        // Nothing is emitted here for a stored pane, since the relayed signal would make it a
        // second report.
        return;
    case Pane::Notes:
        if (m_settings)
            m_settings->setShowNotepad(open); // stored
        return;
    case Pane::Overlay:
        if (m_overlay)
            m_overlay->setOpen(open);
        return;
    case Pane::Dictionary:
        m_dictionaryOpen = open;
        emit dictionaryOpenChanged();
        return;
    case Pane::History:
        if (open && !m_keepsHistory)
            return;
        m_historyOpen = open;
        emit historyOpenChanged();
        return;
    }
}

// Callers may pass `m_sheets` itself to keep the sheets as they are. Both members are set before
// the first signal, so handlers see the final state. Opening a sheet over a popover leaves
// `escapeCloses` true before and after, so that signal stays silent.
void OpenSurfaces::apply(const QList<Sheet> &sheets, Popover popover) {
    const bool closable = escapeCloses();
    const bool sheetsChange = m_sheets != sheets;
    const bool popoverChanges = m_popover != popover;
    m_sheets = sheets;
    m_popover = popover;
    if (popoverChanges)
        emit popoverChanged();
    if (sheetsChange)
        emit sheetsChanged();
    if (escapeCloses() != closable)
        emit escapeClosesChanged();
}

} // namespace lexavo
