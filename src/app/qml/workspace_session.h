#pragma once

#include "backend/identity/auth_service.h"
#include "backend/update/update_service.h"
#include "session/transcription_view_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>
#include <functional>
#include <memory>

namespace lexavo {

/// What the workspace owns besides its view model: the updater of this workspace, and the
/// hand-over of the signed-in user to the view model whenever that user changes.
class WorkspaceSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lexavo::AuthService *auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(lexavo::TranscriptionViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY
                   viewModelChanged)
    /// Null when the application installed no updater, and from the moment of sign-out on.
    Q_PROPERTY(lexavo::UpdateService *updates READ updates NOTIFY updatesChanged)
    /// What the workspace's update control shows itself for.
    Q_PROPERTY(bool isUpdateAvailable READ isUpdateAvailable NOTIFY isUpdateAvailableChanged)
public:
    using UpdateServiceFactory = std::function<std::unique_ptr<UpdateService>()>;
    /// How each new workspace gets its updater; its first check starts when it is made.
    static void setUpdateServiceFactory(UpdateServiceFactory factory);

    explicit WorkspaceSession(QObject *parent = nullptr);
    ~WorkspaceSession() override;

    AuthService *auth() const { return m_auth; }
    void setAuth(AuthService *auth);
    TranscriptionViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(TranscriptionViewModel *viewModel);
    UpdateService *updates() const { return m_updates.get(); }
    bool isUpdateAvailable() const;

signals:
    void authChanged();
    void viewModelChanged();
    void updatesChanged();
    void isUpdateAvailableChanged();

private:
    void followUser();
    /// The sign-in's notice, once, on the workspace's banner.
    void showNotice();

    QPointer<AuthService> m_auth;
    QPointer<TranscriptionViewModel> m_viewModel;
    std::unique_ptr<UpdateService> m_updates;
    bool m_configured = false;
    QString m_configuredUid;
};

} // namespace lexavo
