#pragma once

#include "backend/identity/auth_service.h"
#include "backend/update/update_service.h"
#include "presentation/transcription_view_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>
#include <memory>

namespace lexavo {

/// What one open workspace owns besides its views: its view model and its updater, and the
/// hand-over of the signed-in user to the view model whenever that user changes. Opened by
/// the application context.
class WorkspaceServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application context opens workspaces.")
    Q_PROPERTY(lexavo::AuthService *auth READ auth CONSTANT)
    Q_PROPERTY(lexavo::TranscriptionViewModel *viewModel READ viewModel CONSTANT)
    /// Null when the application has no updater, and from the moment of sign-out on.
    Q_PROPERTY(lexavo::UpdateService *updates READ updates NOTIFY updatesChanged)
    /// What the workspace's update control shows itself for.
    Q_PROPERTY(bool isUpdateAvailable READ isUpdateAvailable NOTIFY isUpdateAvailableChanged)
public:
    /// `updates` may be null. The view model and the updater are this object's own.
    WorkspaceServices(AuthService *auth, std::unique_ptr<TranscriptionViewModel> viewModel,
                      std::unique_ptr<UpdateService> updates, QObject *parent = nullptr);
    ~WorkspaceServices() override;

    AuthService *auth() const { return m_auth; }
    TranscriptionViewModel *viewModel() const { return m_viewModel.get(); }
    UpdateService *updates() const { return m_updates.get(); }
    bool isUpdateAvailable() const;

signals:
    void updatesChanged();
    void isUpdateAvailableChanged();

private:
    void followUser();
    /// The sign-in's notice, once, on the workspace's banner.
    void showNotice();

    QPointer<AuthService> m_auth;
    std::unique_ptr<TranscriptionViewModel> m_viewModel;
    std::unique_ptr<UpdateService> m_updates;
    bool m_configured = false;
    /// The user last handed to the view model, also when nobody or an unusable token: the
    /// view model's own record of whose profile it follows is set only with a usable token.
    QString m_handedOverUid;
};

} // namespace lexavo
