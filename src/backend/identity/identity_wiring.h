#pragma once

#include "domain/timing.h"
#include "google_sign_in_client.h"

#include <QObject>
#include <QProcessEnvironment>
#include <memory>

class QNetworkAccessManager;

namespace lexavo {

class AuthService;
class DeploymentConfig;
class ProfileService;

/// The application's one AuthService, built from the deployment: Firebase over REST (or the
/// emulator that `environment`'s FIREBASE_AUTH_EMULATOR_HOST names), Google sign-in in the
/// browser `opener` starts, the refresh token in the keyring, and the login sync to the
/// configured backend. `opener` must outlive the service.
AuthService *makeAuthService(const DeploymentConfig &config, const QProcessEnvironment &environment,
                             UrlOpener &opener, QNetworkAccessManager *network, QObject *parent);

/// A profile listener for one view model, reading with `auth`'s current ID tokens.
std::unique_ptr<ProfileService> makeProfileService(const DeploymentConfig &config,
                                                   const QProcessEnvironment &environment,
                                                   AuthService *auth,
                                                   QNetworkAccessManager *network,
                                                   Millis pollInterval = Millis(30000));

} // namespace lexavo
