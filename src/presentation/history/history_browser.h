#pragma once

#include "domain/notification.h"
#include "history/history_types.h"
#include "history/transcript_export.h"
#include "history_search_model.h"
#include "history_session_list_model.h"
#include "presentation/segment_list_model.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

namespace lexavo {

class DesktopServices;
class HistoryStore;
class UserSettings;

/// Behind the history pane: the list of kept sessions, search across them, one opened
/// session with its two panes, renaming, deleting (only once confirmed), copying and
/// exporting. Lists are read when the pane is shown and again whenever the history changes
/// while it is.
class HistoryBrowser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each view model has its history browser.")
    Q_PROPERTY(bool isReady READ isReady NOTIFY readyChanged)
    /// Set by the pane while it is shown.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool keepHistory READ keepHistory WRITE setKeepHistory NOTIFY keepHistoryChanged)
    Q_PROPERTY(lexavo::HistorySessionListModel *sessions READ sessions CONSTANT)
    Q_PROPERTY(lexavo::HistorySearchModel *results READ results CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool showsResults READ showsResults NOTIFY queryChanged)
    Q_PROPERTY(bool hasOpenedSession READ hasOpenedSession NOTIFY openedChanged)
    Q_PROPERTY(qint64 openedSessionId READ openedSessionId NOTIFY openedChanged)
    Q_PROPERTY(QString openedTitle READ openedTitle NOTIFY openedChanged)
    Q_PROPERTY(QString openedDetails READ openedDetails NOTIFY openedChanged)
    Q_PROPERTY(bool openedIsLive READ openedIsLive NOTIFY openedChanged)
    Q_PROPERTY(lexavo::SegmentListModel *transcription READ transcription CONSTANT)
    Q_PROPERTY(lexavo::SegmentListModel *translation READ translation CONSTANT)
    /// The segment a search result opened, shown marked; empty otherwise.
    Q_PROPERTY(QString focusedSegmentId READ focusedSegmentId NOTIFY focusChanged)
    Q_PROPERTY(Deletion pendingDeletion READ pendingDeletion NOTIFY pendingDeletionChanged)
    /// 0 transcription, 1 translation, 2 both interleaved.
    Q_PROPERTY(
        int exportContent READ exportContent WRITE setExportContent NOTIFY exportContentChanged)
    /// In the order of `TranscriptExport::Format`.
    Q_PROPERTY(QStringList exportNameFilters READ exportNameFilters CONSTANT)
    Q_PROPERTY(QString suggestedFileName READ suggestedFileName NOTIFY openedChanged)
    /// Where the export dialog opens: the user's documents folder, or home while there is none.
    Q_PROPERTY(QUrl exportFolder READ exportFolder CONSTANT)

public:
    enum Deletion { NoDeletion, DeleteSession, DeleteAll };
    Q_ENUM(Deletion)

    /// `liveSession` tells the uid of the session being kept right now (empty for none).
    HistoryBrowser(HistoryStore &store, UserSettings &settings,
                   std::function<QString()> liveSession, DesktopServices &desktop,
                   QObject *parent = nullptr);

    bool isReady() const;
    bool active() const { return m_active; }
    void setActive(bool active);
    bool keepHistory() const;
    void setKeepHistory(bool keep);
    HistorySessionListModel *sessions() const { return m_sessions; }
    HistorySearchModel *results() const { return m_results; }
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    bool showsResults() const { return !m_query.trimmed().isEmpty(); }

    bool hasOpenedSession() const { return m_opened.id != 0; }
    qint64 openedSessionId() const { return m_opened.id; }
    QString openedTitle() const;
    QString openedDetails() const;
    bool openedIsLive() const;
    SegmentListModel *transcription() const { return m_transcription; }
    SegmentListModel *translation() const { return m_translation; }
    QString focusedSegmentId() const { return m_focusedSegmentId; }
    Deletion pendingDeletion() const { return m_pendingDeletion; }
    int exportContent() const { return int(m_exportContent); }
    void setExportContent(int content);
    QStringList exportNameFilters() const;
    QString suggestedFileName() const;
    QUrl exportFolder() const;

    Q_INVOKABLE void open(qint64 sessionId);
    /// Opens the session of a search result and asks the pane to scroll to its line.
    Q_INVOKABLE void openResult(int row);
    Q_INVOKABLE void close();
    /// An empty title goes back to showing the session's date.
    Q_INVOKABLE void rename(const QString &title);
    Q_INVOKABLE void requestDeleteSession();
    Q_INVOKABLE void requestDeleteAll();
    Q_INVOKABLE void confirmDeletion();
    Q_INVOKABLE void cancelDeletion();
    /// The opened session as plain text on the clipboard.
    Q_INVOKABLE void copyAll();
    /// Writes the opened session to `file` in the format its suffix names, else in the one
    /// of the chosen name filter, whose suffix it then gets.
    Q_INVOKABLE void exportTo(const QUrl &file, int filterIndex);
    /// The file a save dialog's answer names. Qt's own dialog (where the desktop offers none)
    /// answers a typed name as its folder's path, a slash and the text, without a scheme:
    /// a typed absolute or "~" path is taken back out of that.
    static QString chosenPath(const QUrl &answer);

signals:
    void readyChanged();
    void activeChanged();
    void keepHistoryChanged();
    void queryChanged();
    void openedChanged();
    void focusChanged();
    void pendingDeletionChanged();
    void exportContentChanged();
    /// Scroll pane 0 (transcription) or 1 (translation) to `row`.
    void focusRequested(int pane, int row);
    void notified(const lexavo::BackendNotification &notification);
    void exportFinished(bool ok, const QString &path);

private:
    void refreshSessions();
    void refreshResults();
    void reloadOpened();
    void show(const SessionTranscript &transcript);
    void setPendingDeletion(Deletion deletion);
    /// The opened session as written so far, once every queued write has landed.
    void withOpenedTranscript(std::function<void(const SessionTranscript &)> use);

    HistoryStore &m_store;
    UserSettings &m_settings;
    std::function<QString()> m_liveSession;
    DesktopServices &m_desktop;
    HistorySessionListModel *m_sessions;
    HistorySearchModel *m_results;
    SegmentListModel *m_transcription;
    SegmentListModel *m_translation;
    bool m_active = false;
    bool m_stale = true;
    QString m_query;
    quint64 m_searchesAsked = 0;
    static constexpr int resultLimit = 100;
    SessionInfo m_opened;
    QString m_focusedSegmentId;
    Deletion m_pendingDeletion = NoDeletion;
    TranscriptExport::Content m_exportContent = TranscriptExport::Content::Both;
    /// A running session grows while it is shown; its view follows once a second.
    QTimer m_followLive;
};

} // namespace lexavo
