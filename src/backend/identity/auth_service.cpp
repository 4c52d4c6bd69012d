#include "auth_service.h"

#include "auth_error.h"
#include "domain/logging.h"
#include "firebase_auth_client.h"
#include "identity_texts.h"

namespace lexavo {

namespace {

AuthUser makeAuthUser(const FirebaseUser &user, const QString &idToken) {
    return {user.uid, user.email.value_or(QString()), user.displayName, user.photoURL, idToken};
}

} // namespace

AuthService::AuthService(GoogleServiceInfo firebase, GoogleSignInConfig google,
                         FirebaseAuthClient *identity, GoogleSignInClient *googleClient,
                         QObject *parent)
    : AuthStateHolder(parent)
    , m_firebase(std::move(firebase))
    , m_google(std::move(google))
    , m_identity(identity)
    , m_googleClient(googleClient) {
    m_identity->setParent(this);
    m_googleClient->setParent(this);
    connect(m_identity, &FirebaseAuthClient::sessionMemoryLost, this,
            &AuthService::pendingNoticeChanged);
}

QString AuthService::stateName() const {
    switch (m_state) {
    case State::Unknown:
        return QStringLiteral("unknown");
    case State::SignedOut:
        return QStringLiteral("signedOut");
    case State::SigningIn:
        return QStringLiteral("signingIn");
    case State::SignedIn:
        return QStringLiteral("signedIn");
    }
    return {};
}

QString AuthService::userDisplayName() const {
    return m_user && m_user->displayName ? *m_user->displayName : QString();
}

QUrl AuthService::userPhotoURL() const {
    return m_user && m_user->photoURL ? *m_user->photoURL : QUrl();
}

void AuthService::restoreSession() {
    if (m_state != State::Unknown)
        return; // restoring over a sign-in that already happened would undo it
    const quint64 attempt = m_attempt;
    if (m_onThisComputer.remembered && m_onThisComputer.remembered()) {
        signInOnThisComputer(attempt); // the loading screen stays until it has started
        return;
    }
    auto stillWanted = [this, attempt] {
        return isCurrentAttempt(attempt) && m_state == State::Unknown;
    };
    m_identity->restoreStoredUser(
        [this, stillWanted](const std::optional<FirebaseUser> &user, const QString &) {
            if (!stillWanted())
                return;
            if (!user) {
                setState(State::SignedOut);
                return;
            }
            finishSignIn(stillWanted);
        });
}

void AuthService::useOnThisComputer() {
    if (!canUseOnThisComputer() || m_state == State::SignedIn)
        return;
    setErrorMessage({});
    setState(State::SigningIn);
    signInOnThisComputer(++m_attempt);
}

void AuthService::signInOnThisComputer(quint64 attempt) {
    m_onThisComputer.start([this, attempt](const std::optional<OnThisComputer::Account> &account,
                                           const QString &error) {
        if (!isCurrentAttempt(attempt))
            return;
        if (!account) {
            if (m_onThisComputer.remember)
                m_onThisComputer.remember(false);
            failSignIn(error);
            return;
        }
        if (m_onThisComputer.remember)
            m_onThisComputer.remember(true);
        m_onComputer = true;
        setState(State::SignedIn,
                 AuthUser{QStringLiteral("on-this-computer"), QString(), account->displayName,
                          std::nullopt, account->token, true});
    });
}

void AuthService::signInWithGoogle() {
    setErrorMessage({});
    setState(State::SigningIn);
    const quint64 attempt = ++m_attempt;

    if (!m_firebase.isComplete()) {
        failSignIn(authErrorDescription(AuthError::MissingFirebaseClientID));
        return;
    }
    GoogleSignInConfig config = m_google;
    config.clientId = m_firebase.clientId;
    m_googleClient->setConfiguration(config);
    if (m_hasPresenter && !m_hasPresenter()) {
        failSignIn(authErrorDescription(AuthError::MissingPresenter));
        return;
    }
    m_googleClient->signIn(
        [this, attempt](const std::optional<GoogleSignInResult> &result, const QString &error) {
            if (!isCurrentAttempt(attempt))
                return;
            if (!result) {
                failSignIn(error);
                return;
            }
            if (!result->idToken || result->idToken->isEmpty()) {
                failSignIn(authErrorDescription(AuthError::MissingGoogleIdToken));
                return;
            }
            exchangeGoogleTokens(attempt, *result->idToken, result->accessToken);
        });
}

void AuthService::exchangeGoogleTokens(quint64 attempt, const QString &idToken,
                                       const QString &accessToken) {
    m_identity->signInWithGoogle(
        idToken, accessToken,
        [this, attempt](const std::optional<FirebaseUser> &user, const QString &error) {
            if (!isCurrentAttempt(attempt))
                return;
            if (!user) {
                failSignIn(error);
                return;
            }
            finishSignIn([this, attempt] { return isCurrentAttempt(attempt); });
        });
}

// The last steps of both restore and sign-in: the user's token, then the signed-in state.
void AuthService::finishSignIn(const std::function<bool()> &stillWanted) {
    m_identity->idToken(false, [this, stillWanted](const TextResult &token) {
        if (!stillWanted())
            return;
        const std::optional<FirebaseUser> user = m_identity->currentUser();
        if (!token.ok() || !user) {
            if (m_state == State::SigningIn)
                failSignIn(token.error.value_or(identityTexts::missingAuthenticatedUser()));
            else
                setState(State::SignedOut); // a failed restore is silent
            return;
        }
        const AuthUser authUser = makeAuthUser(*user, token.text);
        m_onComputer = false;
        setState(State::SignedIn, authUser);
        if (isUsableIdToken(authUser.idToken) && m_loginSync) {
            // Its own task: the sign-in does not wait for the backend to hear about it.
            QMetaObject::invokeMethod(
                this, [this, authUser] { m_loginSync(authUser); }, Qt::QueuedConnection);
        }
    });
}

void AuthService::failSignIn(const QString &description) {
    qCWarning(lcIdentity).noquote() << "sign-in failed:" << description;
    setErrorMessage(signInErrorMessage(description));
    setState(State::SignedOut);
}

void AuthService::cancelSignIn() {
    if (m_state == State::SigningIn)
        m_googleClient->cancel();
}

void AuthService::signOut() {
    ++m_attempt;
    if (std::exchange(m_onComputer, false)) {
        if (m_onThisComputer.remember)
            m_onThisComputer.remember(false);
        if (m_onThisComputer.stop)
            m_onThisComputer.stop();
    }
    m_googleClient->signOut();
    m_identity->signOut();
    setState(State::SignedOut);
    setErrorMessage({});
}

void AuthService::idToken(bool forceRefresh,
                          std::function<void(const std::optional<QString> &)> done) {
    if (m_identity->currentUser()) {
        currentUserIDToken(forceRefresh, [done](const TextResult &result) {
            done(result.ok() ? std::optional<QString>(result.text) : std::nullopt);
        });
        return;
    }
    if (m_state == State::SignedIn && m_user && isUsableIdToken(m_user->idToken)) {
        done(m_user->idToken);
        return;
    }
    done(std::nullopt);
}

void AuthService::currentUserIDToken(bool forceRefresh, TextCallback done) {
    if (!m_identity->currentUser()) {
        done(TextResult::failure(identityTexts::missingAuthenticatedUser()));
        return;
    }
    m_identity->idToken(forceRefresh, std::move(done));
}

TokenProvider AuthService::tokenProvider(bool forceRefresh) {
    QPointer<AuthService> self(this);
    return [self, forceRefresh](TextCallback done) {
        if (!self) {
            done(TextResult::failure(identityTexts::missingAuthenticatedUser()));
            return;
        }
        self->idToken(forceRefresh, [done](const std::optional<QString> &token) {
            if (token && !token->isEmpty())
                done(TextResult::success(*token));
            else
                done(TextResult::failure(identityTexts::missingAuthenticatedUser()));
        });
    };
}

std::optional<AuthUser> AuthService::signedInUser() const {
    return m_state == State::SignedIn ? m_user : std::nullopt;
}

void AuthService::fetchIdToken(bool forceRefresh, TextCallback done) {
    // The view model turns an empty token into its missing-authenticated-user error.
    idToken(forceRefresh, [done](const std::optional<QString> &token) {
        done(TextResult::success(token.value_or(QString())));
    });
}

QString AuthService::pendingNotice() const {
    if (m_noticeGiven || m_state != State::SignedIn || m_onComputer ||
        m_identity->remembersSignIn())
        return {};
    return tr("Your sign-in can't be remembered on this computer because no keyring is "
              "available (a Secret Service such as GNOME Keyring or KWallet). You'll be asked "
              "to sign in again next time.");
}

void AuthService::acknowledgeNotice() {
    if (pendingNotice().isEmpty())
        return;
    m_noticeGiven = true;
    emit pendingNoticeChanged();
}

void AuthService::setState(State state, std::optional<AuthUser> user) {
    if (state != State::SignedIn)
        user.reset();
    if (m_state == state && m_user == user)
        return;
    if (state != m_state) {
        static constexpr const char *names[] = {"unknown", "signed out", "signing in", "signed in"};
        qCInfo(lcIdentity).noquote()
            << names[int(state)]
            << (state == State::SignedIn && m_onComputer ? "on this computer" : "");
    }
    m_state = state;
    m_user = std::move(user);
    emit stateChanged();
    emit pendingNoticeChanged();
}

void AuthService::setErrorMessage(const QString &message) {
    if (m_errorMessage == message)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

} // namespace lexavo
