#include "update_service.h"

#include "appcast_updater.h"
#include "release_notes.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <memory>

namespace lexavo {

UpdateService::UpdateService(AppcastUpdater *updater, const Timing &timing, UrlOpener &opener,
                             QObject *parent)
    : QObject(parent)
    , m_updater(updater)
    , m_opener(opener) {
    m_updater->setParent(this);
    // The updater's reports arrive through this object's own connections, so none reaches
    // a released service.
    connect(m_updater, &AppcastUpdater::foundValidUpdate, this, [this](const AppcastItem &item) {
        setAvailability(true, item);
        if (std::exchange(m_userCheckPending, false))
            emit userCheckFinished(true, {});
    });
    connect(m_updater, &AppcastUpdater::didNotFindUpdate, this, [this] {
        setAvailability(false, std::nullopt);
        if (std::exchange(m_userCheckPending, false))
            emit userCheckFinished(false, {});
    });
    connect(m_updater, &AppcastUpdater::checkFailed, this, [this](const QString &reason) {
        if (std::exchange(m_userCheckPending, false))
            emit userCheckFinished(false, reason);
    });

    m_firstCheck.setSingleShot(true);
    m_firstCheck.setInterval(timing.firstUpdateCheck);
    connect(&m_firstCheck, &QTimer::timeout, m_updater, &AppcastUpdater::checkForUpdates);
    m_firstCheck.start();
}

void UpdateService::checkForUpdates() {
    m_userCheckPending = true;
    m_updater->checkForUpdates();
}

void UpdateService::openDownload() {
    if (m_update)
        m_opener.open(m_update->downloadUrl);
}

void UpdateService::openLink(const QUrl &url) {
    if (url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        m_opener.open(url);
}

void UpdateService::setAvailability(bool available, std::optional<AppcastItem> update) {
    m_update = std::move(update);
    const QString notes = m_update ? m_update->releaseNotes : QString();
    if (notes != m_notesShown) {
        m_notesShown = notes;
        showReleaseNotes(notes);
    }
    if (m_isUpdateAvailable == available && !available)
        return;
    m_isUpdateAvailable = available;
    emit isUpdateAvailableChanged();
}

void UpdateService::showReleaseNotes(const QString &notes) {
    const quint64 asked = ++m_notesAsked;
    if (!m_releaseNotes.isEmpty()) {
        m_releaseNotes.clear();
        emit releaseNotesChanged();
    }
    if (notes.isEmpty())
        return;
    // A feed may carry megabytes of notes: they are made safe away from the window's thread,
    // and only the newest feed's are shown.
    auto promise = std::make_shared<QPromise<QString>>();
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, asked] {
        watcher->deleteLater();
        if (asked != m_notesAsked || watcher->future().resultCount() == 0)
            return;
        m_releaseNotes = watcher->result();
        emit releaseNotesChanged();
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, notes] {
        promise->addResult(safeReleaseNotes(notes));
        promise->finish();
    });
}

} // namespace lexavo
