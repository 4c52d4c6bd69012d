#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

class CaptionOverlaySettings;
class UserSettings;
class WorkspaceLayoutSettings;

/// Which sheet, popover and pane of one workspace is open, and the rules between them. The
/// views show what it says and report what the user asked for; none keeps a flag of its own.
/// The notes pane, the sidebar and the caption overlay keep their state where it is stored
/// (or warned about): this object reads and changes it there, so stored files keep their keys.
class OpenSurfaces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each workspace's view model holds what is open in it.")

public:
    /// The modal cards that dim and cover the window.
    enum class Sheet {
        NoSheet,
        TranscriptionPicker,
        TranslationPicker,
        Context,
        SpeechService,
        Shortcuts
    };
    Q_ENUM(Sheet)
    /// The small lists that open beside their control; at most one at a time.
    enum class Popover {
        NoPopover,
        SidebarModel,
        SidebarContext,
        SidebarTextSize,
        SidebarAudioDevices,
        SidebarLanguage,
        Support,
        ToolbarModel,
        ToolbarContext
    };
    Q_ENUM(Popover)
    /// What stays open beside the work: the side column, the floating panes, the kept
    /// sessions in place of the live panes, and the caption overlay's own window.
    enum class Pane { Sidebar, Notes, Dictionary, History, Overlay };
    Q_ENUM(Pane)

private:
    /// The sheet on top, the one Escape closes.
    Q_PROPERTY(lexavo::OpenSurfaces::Sheet topSheet READ topSheet NOTIFY sheetsChanged)
    Q_PROPERTY(bool transcriptionPickerOpen READ transcriptionPickerOpen NOTIFY sheetsChanged)
    Q_PROPERTY(bool translationPickerOpen READ translationPickerOpen NOTIFY sheetsChanged)
    Q_PROPERTY(bool contextSheetOpen READ contextSheetOpen NOTIFY sheetsChanged)
    Q_PROPERTY(bool speechSheetOpen READ speechSheetOpen NOTIFY sheetsChanged)
    Q_PROPERTY(bool shortcutsSheetOpen READ shortcutsSheetOpen NOTIFY sheetsChanged)
    Q_PROPERTY(lexavo::OpenSurfaces::Popover popover READ popover NOTIFY popoverChanged)
    Q_PROPERTY(bool sidebarShown READ sidebarShown NOTIFY sidebarShownChanged)
    Q_PROPERTY(bool notesOpen READ notesOpen NOTIFY notesOpenChanged)
    Q_PROPERTY(bool dictionaryOpen READ dictionaryOpen NOTIFY dictionaryOpenChanged)
    Q_PROPERTY(bool historyOpen READ historyOpen NOTIFY historyOpenChanged)
    Q_PROPERTY(bool overlayOpen READ overlayOpen NOTIFY overlayOpenChanged)
    /// A sheet or a popover is open, so Escape has something to close.
    Q_PROPERTY(bool escapeCloses READ escapeCloses NOTIFY escapeClosesChanged)
    /// Counts the requests to search the kept sessions: the history pane, made or already
    /// there, puts the keyboard in its search field on each.
    Q_PROPERTY(int historySearchRequests READ historySearchRequests NOTIFY historySearchRequested)

public:
    /// The settings hold the notes pane's switch, the layout the sidebar's, the overlay's
    /// settings its window's; all three must outlive this object. Without kept sessions
    /// (`keepsHistory` false) the history pane never opens.
    OpenSurfaces(UserSettings &settings, WorkspaceLayoutSettings &layout,
                 CaptionOverlaySettings &overlay, bool keepsHistory, QObject *parent = nullptr);

    Sheet topSheet() const { return m_sheets.isEmpty() ? Sheet::NoSheet : m_sheets.last(); }
    const QList<Sheet> &sheets() const { return m_sheets; }
    bool isSheetOpen(Sheet sheet) const { return m_sheets.contains(sheet); }
    bool transcriptionPickerOpen() const { return isSheetOpen(Sheet::TranscriptionPicker); }
    bool translationPickerOpen() const { return isSheetOpen(Sheet::TranslationPicker); }
    bool contextSheetOpen() const { return isSheetOpen(Sheet::Context); }
    bool speechSheetOpen() const { return isSheetOpen(Sheet::SpeechService); }
    bool shortcutsSheetOpen() const { return isSheetOpen(Sheet::Shortcuts); }
    Popover popover() const { return m_popover; }
    bool isPaneOpen(Pane pane) const;
    bool sidebarShown() const { return isPaneOpen(Pane::Sidebar); }
    bool notesOpen() const { return isPaneOpen(Pane::Notes); }
    bool dictionaryOpen() const { return m_dictionaryOpen; }
    bool historyOpen() const { return m_historyOpen; }
    bool overlayOpen() const { return isPaneOpen(Pane::Overlay); }
    bool escapeCloses() const { return !m_sheets.isEmpty() || m_popover != Popover::NoPopover; }
    int historySearchRequests() const { return m_historySearchRequests; }

    /// Opens a sheet and closes any popover. A sheet covers the window, so while one is open
    /// only the shortcuts sheet opens, above it; any other request is refused.
    Q_INVOKABLE void openSheet(lexavo::OpenSurfaces::Sheet sheet);
    Q_INVOKABLE void closeSheet(lexavo::OpenSurfaces::Sheet sheet);
    Q_INVOKABLE void toggleSheet(lexavo::OpenSurfaces::Sheet sheet);
    /// Opens a popover in place of the open one, or closes it if it is the open one. Refused
    /// while a sheet covers the window, and for the sidebar's while the sidebar is hidden.
    Q_INVOKABLE void togglePopover(lexavo::OpenSurfaces::Popover popover);
    /// Closes the popover if it is the open one: a late dismissal of another changes nothing.
    Q_INVOKABLE void closePopover(lexavo::OpenSurfaces::Popover popover);
    /// Hiding the sidebar closes its popovers.
    Q_INVOKABLE void togglePane(lexavo::OpenSurfaces::Pane pane);
    Q_INVOKABLE void closePane(lexavo::OpenSurfaces::Pane pane);
    /// Opens the kept sessions with the search field ready for typing; under a sheet the
    /// keyboard stays with the sheet.
    Q_INVOKABLE void searchHistory();
    /// Escape: closes the popover, else the top sheet. False when neither is open.
    Q_INVOKABLE bool closeTop();

signals:
    void sheetsChanged();
    void popoverChanged();
    void sidebarShownChanged();
    void notesOpenChanged();
    void dictionaryOpenChanged();
    void historyOpenChanged();
    void overlayOpenChanged();
    void escapeClosesChanged();
    void historySearchRequested();

private:
    static bool belongsToSidebar(Popover popover);
    void setPaneOpen(Pane pane, bool open);
    /// Sets both at once, so Escape's availability never flickers between them.
    void apply(const QList<Sheet> &sheets, Popover popover);

    QPointer<UserSettings> m_settings;
    QPointer<WorkspaceLayoutSettings> m_layout;
    QPointer<CaptionOverlaySettings> m_overlay;
    const bool m_keepsHistory;
    QList<Sheet> m_sheets; ///< bottom first
    Popover m_popover = Popover::NoPopover;
    bool m_dictionaryOpen = false;
    bool m_historyOpen = false;
    int m_historySearchRequests = 0;
};

} // namespace lexavo
