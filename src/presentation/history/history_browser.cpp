/*
 * Drives the history pane: it lists stored sessions, searches them, opens one into two segment
 * models, and renames, deletes, copies or exports it. Store signals refresh the lists while the
 * pane is active; while it is not, a change of sessions merely marks them stale for setActive to
 * catch up. m_opened describes the open session, and show and close change it together with both
 * models before they announce it. Searches and exports finish later through callbacks, which hold
 * a weak pointer to this object, and searches also carry a number that tells old answers from new.
 */
#include "history_browser.h"

#include "history/history_store.h"
#include "presentation/desktop_services.h"
#include "presentation/settings/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

namespace lexavo {

namespace {

// Rows are told apart by their ids: a uid that is not one (a history written by hand or
// damaged) still gets an id of its own, the same each time it is read.
QUuid segmentIdOf(const QString &uid) {
    // openResult maps a hit's uid through this same function to find its row, so the mapping must
    // give equal ids for equal uids.
    const QUuid id = QUuid::fromString(uid);
    return id.isNull() ? QUuid::createUuidV5(QUuid(), uid) : id;
}

// The stored order is kept; the row number that openResult sends out is a position in this list.
SegmentList segmentsOf(const QList<StoredSegment> &stored) {
    SegmentList list;
    list.reserve(stored.size());
    for (const StoredSegment &s : stored) {
        TranscriptSegment segment;
        segment.id = segmentIdOf(s.uid);
        segment.speaker = s.speaker;
        segment.language = s.language;
        segment.finalText = s.text;
        segment.hadLongPauseBefore = s.afterPause;
        list.append(std::move(segment));
    }
    return list;
}

BackendNotification note(NotificationKind kind, const QString &message) {
    return BackendNotification{kind, message};
}

} // namespace

// The store, the settings and the desktop are held by reference and must outlive this object.
// liveSession is called whenever the running session's uid is needed, so it must hold a callable.
// The four models are children and are destroyed with the browser.
HistoryBrowser::HistoryBrowser(HistoryStore &store, UserSettings &settings,
                               std::function<QString()> liveSession, DesktopServices &desktop,
                               QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_settings(settings)
    , m_liveSession(std::move(liveSession))
    , m_desktop(desktop)
    , m_sessions(new HistorySessionListModel(this))
    , m_results(new HistorySearchModel(this))
    , m_transcription(new SegmentListModel(this))
    , m_translation(new SegmentListModel(this)) {
    connect(&m_store, &HistoryStore::ready, this, &HistoryBrowser::readyChanged);
    connect(&m_settings, &UserSettings::keepHistoryChanged, this,
            &HistoryBrowser::keepHistoryChanged);
    connect(&m_store, &HistoryStore::sessionsChanged, this, [this] {
        m_stale = true;
        if (m_active) {
            refreshSessions();
            refreshResults();
        }
    });
    // The timer is not restarted while it runs: changes at 0, 300 and 900 ms lead to one refresh
    // at 1000 ms. Restarting it would put the refresh off for as long as words keep coming.
    m_followLive.setInterval(1000);
    m_followLive.setSingleShot(true);
    connect(&m_followLive, &QTimer::timeout, this, [this] {
        // The pane may have been left during the wait.
        if (!m_active)
            return;
        refreshResults();
        if (openedIsLive())
            reloadOpened();
    });
    connect(&m_store, &HistoryStore::segmentsChanged, this, [this] {
        if (m_active && (openedIsLive() || showsResults()) && !m_followLive.isActive())
            m_followLive.start();
    });
}

bool HistoryBrowser::isReady() const {
    return m_store.isReady();
}

void HistoryBrowser::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    if (m_active && m_stale)
        refreshSessions();
}

bool HistoryBrowser::keepHistory() const {
    return m_settings.keepHistory();
}

void HistoryBrowser::setKeepHistory(bool keep) {
    // No signal is sent here; the settings' own keepHistoryChanged is passed on by the
    // constructor's connection.
    m_settings.setKeepHistory(keep);
}

void HistoryBrowser::refreshSessions() {
    m_stale = false;
    m_sessions->reset(m_store.sessions(), m_liveSession());
}

void HistoryBrowser::refreshResults() {
    // Raised before the check for an empty query, so clearing the field also outdates a search on
    // its way. If search 1 is running and the query is cleared, the number becomes 2 and the
    // answer to 1 is dropped.
    const quint64 asked = ++m_searchesAsked;
    if (!showsResults()) {
        m_results->reset({});
        return;
    }
    // Searched on the history's own thread: a long history or a pasted page never holds up
    // the typing. Only the answer to the newest query is shown.
    QPointer<HistoryBrowser> self(this);
    m_store.searchInBackground(this, m_query, resultLimit, [self, asked](QList<SearchHit> hits) {
        if (self && self->m_searchesAsked == asked)
            self->m_results->reset(hits);
    });
}

void HistoryBrowser::setQuery(const QString &query) {
    if (m_query == query)
        return;
    m_query = query;
    emit queryChanged();
    refreshResults();
}

QString HistoryBrowser::openedTitle() const {
    return hasOpenedSession() ? TranscriptExport::titleOf(m_opened) : QString();
}

QString HistoryBrowser::openedDetails() const {
    if (!hasOpenedSession())
        return {};
    // A session without an end is measured up to the present, so its duration grows from one
    // reading to the next.
    const QDateTime end = m_opened.endedAt.value_or(QDateTime::currentDateTimeUtc());
    QStringList parts{HistorySessionListModel::dateText(m_opened.startedAt, QDate::currentDate()),
                      HistorySessionListModel::durationText(m_opened.startedAt.msecsTo(end))};
    const QString languages = TranscriptExport::languagesOf(m_opened);
    if (!languages.isEmpty())
        parts.append(languages);
    return parts.join(QStringLiteral(" · "));
}

bool HistoryBrowser::openedIsLive() const {
    // An empty uid is ruled out first, since it would equal an empty answer from m_liveSession and
    // pass for the running session.
    return hasOpenedSession() && !m_opened.uid.isEmpty() && m_opened.uid == m_liveSession();
}

void HistoryBrowser::open(qint64 sessionId) {
    const std::optional<SessionTranscript> transcript = m_store.transcript(sessionId);
    // A session that can't be read also closes the one shown before, so that the pane does not
    // keep showing a session other than the one asked for.
    if (!transcript) {
        close();
        return;
    }
    // Opening the same session again keeps the focused segment; another session's focus would
    // point at a segment that is not in the new rows.
    if (m_opened.id != sessionId && !m_focusedSegmentId.isEmpty()) {
        m_focusedSegmentId.clear();
        emit focusChanged();
    }
    show(*transcript);
}

void HistoryBrowser::show(const SessionTranscript &transcript) {
    // Details and both panes are replaced before the signal, so a listener reads one consistent
    // session.
    m_opened = transcript.info;
    m_transcription->apply(segmentsOf(transcript.transcription));
    m_translation->apply(segmentsOf(transcript.translation));
    emit openedChanged();
}

void HistoryBrowser::reloadOpened() {
    // If the transcript can't be read, the rows already shown stay, whereas open would close the
    // session.
    if (const auto transcript = m_store.transcript(m_opened.id))
        show(*transcript);
}

void HistoryBrowser::openResult(int row) {
    if (row < 0 || row >= m_results->count())
        return;
    // Held as a copy, so it stays valid whatever the listeners of the signals below do to the
    // result list.
    const SearchHit hit = m_results->hits().at(row);
    open(hit.session.id);
    // open closes the pane when the session is gone, and then there is nothing to focus.
    if (!hasOpenedSession())
        return;
    m_focusedSegmentId = hit.segment.uid;
    emit focusChanged();
    const bool translation = hit.segment.pane == HistoryPane::Translation;
    const SegmentList &rows = (translation ? m_translation : m_transcription)->segments();
    const QUuid id = segmentIdOf(hit.segment.uid);
    // The pane number is 1 for the translation and 0 for the transcription. If the segment is no
    // longer among the rows, it stays recorded as focused but no scroll position is requested.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].id == id) {
            emit focusRequested(translation ? 1 : 0, int(i));
            break;
        }
    }
}

void HistoryBrowser::close() {
    if (!hasOpenedSession())
        return;
    m_opened = SessionInfo{};
    m_transcription->apply({});
    m_translation->apply({});
    if (!m_focusedSegmentId.isEmpty()) {
        m_focusedSegmentId.clear();
        emit focusChanged();
    }
    // A question about deleting this session has lost its subject. A pending deletion of the whole
    // history still makes sense and stays.
    if (m_pendingDeletion == DeleteSession)
        setPendingDeletion(NoDeletion);
    emit openedChanged();
}

void HistoryBrowser::rename(const QString &title) {
    if (!hasOpenedSession())
        return;
    // White space at the ends goes and runs inside become one space: "  Team   call " is stored as
    // "Team call".
    const QString trimmed = title.simplified();
    if (trimmed == m_opened.title)
        return;
    // The local copy is changed as well, so the title shows at once without reading the session
    // again.
    m_opened.title = trimmed;
    m_store.renameSession(m_opened.id, trimmed);
    emit openedChanged();
}

void HistoryBrowser::setPendingDeletion(Deletion deletion) {
    if (m_pendingDeletion == deletion)
        return;
    m_pendingDeletion = deletion;
    emit pendingDeletionChanged();
}

void HistoryBrowser::requestDeleteSession() {
    if (hasOpenedSession())
        setPendingDeletion(DeleteSession);
}

void HistoryBrowser::requestDeleteAll() {
    setPendingDeletion(DeleteAll);
}

void HistoryBrowser::cancelDeletion() {
    setPendingDeletion(NoDeletion);
}

void HistoryBrowser::confirmDeletion() {
    // Kept aside because the next line clears it. Clearing first means that a second confirmation
    // finds nothing to delete.
    const Deletion deletion = m_pendingDeletion;
    setPendingDeletion(NoDeletion);
    if (deletion == DeleteSession && hasOpenedSession()) {
        // The id must be handed over before close, which blanks m_opened.
        m_store.deleteSession(m_opened.id);
        close();
    } else if (deletion == DeleteAll) {
        m_store.deleteAll();
        close();
        ++m_searchesAsked; // an answer still on its way would show what was deleted
        m_results->reset({});
    }
}

void HistoryBrowser::setExportContent(int content) {
    // Numbers outside the range go to the nearest end: -1 becomes 0 and 7 becomes 2.
    const auto value = TranscriptExport::Content(qBound(0, content, 2));
    if (m_exportContent == value)
        return;
    m_exportContent = value;
    emit exportContentChanged();
}

QStringList HistoryBrowser::exportNameFilters() const {
    // exportTo turns the chosen filter's position into a Format by number, so this order must
    // match that enumeration. A new entry also needs the upper bound of 4 there raised.
    return {tr("Plain text (*.txt)"), tr("Markdown (*.md)"), tr("SubRip subtitles (*.srt)"),
            tr("WebVTT subtitles (*.vtt)"), tr("JSON (*.json)")};
}

QString HistoryBrowser::suggestedFileName() const {
    if (!hasOpenedSession())
        return {};
    QString name = TranscriptExport::titleOf(m_opened);
    // Characters a file name cannot hold on any desktop become dashes.
    for (QChar &c : name) {
        // "Q1: plan/notes" becomes "Q1- plan-notes".
        if (QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    return name;
}

QUrl HistoryBrowser::exportFolder() const {
    // A new account may have no documents folder yet; a dialog opened on a missing folder
    // saves nowhere.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(
        !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath());
}

QString HistoryBrowser::chosenPath(const QUrl &answer) {
    // Qt's own dialog joins its folder and a typed full path with "//", with or without a
    // scheme depending on what it showed before; no clean path holds "//", so it marks the join.
    QString path = answer.isLocalFile() ? answer.toLocalFile() : answer.toString();
    // An address with a scheme other than a local file's is returned untouched. One without a
    // scheme counts as relative and is treated as a path below.
    if (!answer.isLocalFile() && !answer.isRelative())
        return path;
    // The last "//" decides: "/home/user//tmp/a.txt" gives "/tmp/a.txt", as one of the two slashes
    // is kept to make the path absolute.
    const qsizetype typedFrom = path.lastIndexOf(QStringLiteral("//"));
    if (typedFrom >= 0)
        path = path.mid(typedFrom + 1);
    // A typed "~" arrives as a folder name inside the joined path. "/docs/~/a.txt" becomes the
    // home folder followed by "/a.txt"; whatever stood before the tilde is dropped.
    const qsizetype home = path.lastIndexOf(QStringLiteral("/~/"));
    if (home >= 0)
        path = QDir::homePath() + path.mid(home + 2);
    else if (path.endsWith(QStringLiteral("/~")))
        path = QDir::homePath();
    return QDir::cleanPath(path);
}

void HistoryBrowser::withOpenedTranscript(std::function<void(const SessionTranscript &)> use) {
    if (!hasOpenedSession())
        return;
    // The id is fixed now, so opening another session during the wait does not change which one is
    // copied or exported.
    const qint64 id = m_opened.id;
    QPointer<HistoryBrowser> self(this);
    // The transcript is read anew once the store reports its writing done, so it can hold more
    // than the pane shows. The callers' functions use this browser, which is why the weak pointer
    // is checked before they run.
    m_store.whenWritten([self, id, use = std::move(use)] {
        if (!self)
            return;
        if (const auto transcript = self->m_store.transcript(id))
            use(*transcript);
        else
            emit self->notified(
                note(NotificationKind::Error, tr("This session is no longer kept.")));
    });
}

void HistoryBrowser::copyAll() {
    // Taken by value, so changing the choice during the wait does not affect this copy.
    const auto content = m_exportContent;
    withOpenedTranscript([this, content](const SessionTranscript &transcript) {
        m_desktop.copyText(QString::fromUtf8(
            TranscriptExport::render(transcript, TranscriptExport::Format::PlainText, content)));
        emit notified(note(NotificationKind::Success, tr("The session was copied.")));
    });
}

void HistoryBrowser::exportTo(const QUrl &file, int filterIndex) {
    QString path = chosenPath(file);
    const auto chosen = TranscriptExport::Format(qBound(0, filterIndex, 4));
    const auto named = TranscriptExport::formatForFile(path);
    // A format recognised from the file name wins over the filter. Otherwise the filter decides
    // and its suffix is added to the name, after any ending that was not recognised.
    const auto format = named.value_or(chosen);
    if (!named)
        path += u'.' + TranscriptExport::suffix(format);
    const auto content = m_exportContent;
    withOpenedTranscript([this, path, format, content](const SessionTranscript &transcript) {
        // QSaveFile writes to a temporary file and puts it in place on commit, so an existing file
        // survives a failed export.
        QSaveFile out(path);
        // The steps stop at the first failure: write answers -1 on an error, and commit is then
        // not reached.
        const bool ok = out.open(QIODevice::WriteOnly) &&
                        out.write(TranscriptExport::render(transcript, format, content)) >= 0 &&
                        out.commit();
        if (ok)
            emit notified(note(NotificationKind::Success,
                               tr("Exported to %1.").arg(QFileInfo(path).fileName())));
        else
            emit notified(
                note(NotificationKind::Error,
                     tr("The session could not be exported: %1.").arg(out.errorString())));
        // Sent after the notification on success and failure alike, with the path as written,
        // added suffix included.
        emit exportFinished(ok, path);
    });
}

} // namespace lexavo
