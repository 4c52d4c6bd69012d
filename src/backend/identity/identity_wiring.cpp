#include "identity_wiring.h"

#include "auth_service.h"
#include "backend/profile/login_sync.h"
#include "backend/profile/profile_service.h"
#include "credential_store.h"
#include "domain/deployment_config.h"
#include "firebase_auth_client.h"

namespace lexavo {

AuthService *makeAuthService(const DeploymentConfig &config, const QProcessEnvironment &environment,
                             UrlOpener &opener, QNetworkAccessManager *network, QObject *parent) {
    auto *store = new CredentialStore(QStringLiteral("Lexavo Desktop"));
    auto *identity = new FirebaseAuthClient(
        IdentityEndpoints::forEnvironment(config.firebase().apiKey, environment), store, network);
    store->setParent(identity);

    GoogleSignInConfig google;
    google.clientSecret = config.oauthClientSecret();
    if (config.oauthAuthorizationUrl().isValid())
        google.authorizationUrl = config.oauthAuthorizationUrl();
    if (config.oauthTokenUrl().isValid())
        google.tokenUrl = config.oauthTokenUrl();

    auto *auth = new AuthService(config.firebase(), google, identity,
                                 new GoogleSignInClient(opener), parent);
    auto *sync = new LoginSync(config.backendUrl(), network, auth);
    auth->setLoginSync([sync](const AuthUser &user) { sync->syncLogin(user); });
    return auth;
}

std::unique_ptr<ProfileService>
makeProfileService(const DeploymentConfig &config, const QProcessEnvironment &environment,
                   AuthService *auth, QNetworkAccessManager *network, Millis pollInterval) {
    const FirestoreEndpoint endpoint =
        FirestoreEndpoint::forEnvironment(config.firebase().projectId, environment);
    return std::make_unique<ProfileService>(endpoint, auth->tokenProvider(false), network,
                                            pollInterval);
}

} // namespace lexavo
