#pragma once

#include "appcast.h"
#include "domain/timing.h"
#include "domain/url_opener.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lexavo {

class AppcastUpdater;

/// Owns the updater of one workspace: a quiet check shortly after the workspace opens, and
/// `isUpdateAvailable` for the workspace's update control. A check that fails changes nothing.
class UpdateService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each workspace gets its UpdateService from the application.")
    Q_PROPERTY(bool isUpdateAvailable READ isUpdateAvailable NOTIFY isUpdateAvailableChanged)
    Q_PROPERTY(QString availableVersion READ availableVersion NOTIFY isUpdateAvailableChanged)
    /// Safe rich text (see `safeReleaseNotes`), made on another thread: it follows the
    /// update's availability a moment later.
    Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY releaseNotesChanged)
    Q_PROPERTY(QUrl releaseNotesUrl READ releaseNotesUrl NOTIFY isUpdateAvailableChanged)
public:
    /// Takes ownership of `updater`; the background check starts `timing.firstUpdateCheck`
    /// after construction unless the service is gone by then. `opener` must outlive it.
    UpdateService(AppcastUpdater *updater, const Timing &timing, UrlOpener &opener,
                  QObject *parent = nullptr);

    bool isUpdateAvailable() const { return m_isUpdateAvailable; }
    QString availableVersion() const { return m_update ? m_update->displayVersion() : QString(); }
    QString releaseNotes() const { return m_releaseNotes; }
    QUrl releaseNotesUrl() const { return m_update ? m_update->releaseNotesUrl : QUrl(); }

    /// The update control's action: a check whose outcome is shown to the user
    /// (`userCheckFinished`), however it ends.
    Q_INVOKABLE void checkForUpdates();
    /// Opens the offered download in the browser.
    Q_INVOKABLE void openDownload();
    /// A link in the release notes; only https addresses are opened.
    Q_INVOKABLE void openLink(const QUrl &url);

signals:
    void isUpdateAvailableChanged();
    void releaseNotesChanged();
    /// For the update dialog: whether a newer version exists, or why the check failed.
    void userCheckFinished(bool found, const QString &failure);

private:
    void setAvailability(bool available, std::optional<AppcastItem> update);
    void showReleaseNotes(const QString &notes);

    AppcastUpdater *m_updater;
    UrlOpener &m_opener;
    QTimer m_firstCheck;
    bool m_userCheckPending = false;
    bool m_isUpdateAvailable = false;
    std::optional<AppcastItem> m_update;
    QString m_releaseNotes;
    QString m_notesShown; ///< the feed's notes that m_releaseNotes was made of
    quint64 m_notesAsked = 0;
};

} // namespace lexavo
