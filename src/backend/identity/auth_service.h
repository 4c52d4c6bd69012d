#pragma once

#include "domain/auth_state.h"
#include "domain/google_service_info.h"
#include "google_sign_in_client.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <optional>

namespace lexavo {

class FirebaseAuthClient;

/// The "On this computer" way in: the app's own backend on this machine, no account. The
/// application supplies how it is started and stopped, and where the choice is remembered.
struct OnThisComputer {
    /// The computer's user as the workspace names it, and the token of the app's own backend.
    struct Account {
        QString displayName;
        QString token;
    };
    using Done = std::function<void(const std::optional<Account> &account, const QString &error)>;
    /// Starts the app's own backend; calls back once, on the main thread.
    std::function<void(Done)> start;
    std::function<void()> stop;
    /// Whether the last launch was left in this mode, and keeping that for the next one.
    std::function<bool()> remembered;
    std::function<void(bool)> remember;
};

/// The one object that knows whether somebody is signed in: restores the previous user at
/// start, runs the Google sign-in, signs out and hands out ID tokens. Lives on the main thread
/// for the whole application.
class AuthService : public AuthStateHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the one AuthService.")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    /// "unknown", "signedOut", "signingIn" or "signedIn": what screen transitions key on.
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    /// The last sign-in failure; empty when there is none.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY stateChanged)
    Q_PROPERTY(QString userDisplayName READ userDisplayName NOTIFY stateChanged)
    Q_PROPERTY(QUrl userPhotoURL READ userPhotoURL NOTIFY stateChanged)
    /// Whether the deployment names an identity service to sign in with Google.
    Q_PROPERTY(bool canUseGoogle READ canUseGoogle CONSTANT)
    /// Whether this application can run "On this computer".
    Q_PROPERTY(bool canUseOnThisComputer READ canUseOnThisComputer CONSTANT)
    /// Signed in "On this computer": the app's own backend, no account.
    Q_PROPERTY(bool isOnThisComputer READ isOnThisComputer NOTIFY stateChanged)
    /// Said once after a sign-in that cannot be remembered for the next start; empty otherwise.
    Q_PROPERTY(QString pendingNotice READ pendingNotice NOTIFY pendingNoticeChanged)
public:
    enum class State { Unknown, SignedOut, SigningIn, SignedIn };
    Q_ENUM(State)

    /// Takes ownership of both clients. `firebase` is the deployment's identity configuration;
    /// `google` carries the OAuth endpoints and secret, its client identifier comes from
    /// `firebase` at every sign-in.
    AuthService(GoogleServiceInfo firebase, GoogleSignInConfig google, FirebaseAuthClient *identity,
                GoogleSignInClient *googleClient, QObject *parent = nullptr);

    /// How this application runs "On this computer"; without it that way in is not offered.
    void setOnThisComputer(OnThisComputer hooks) { m_onThisComputer = std::move(hooks); }
    /// Whether there is a window to show the sign-in from; without one sign-in fails.
    void setPresenterCheck(std::function<bool()> check) { m_hasPresenter = std::move(check); }
    /// Started, not waited for, after each sign-in or restore with a usable token.
    void setLoginSync(std::function<void(const AuthUser &)> sync) { m_loginSync = std::move(sync); }

    State state() const { return m_state; }
    QString stateName() const;
    QString errorMessage() const { return m_errorMessage; }
    QString userEmail() const { return m_user ? m_user->email : QString(); }
    QString userDisplayName() const;
    QUrl userPhotoURL() const;
    QString pendingNotice() const;
    bool canUseGoogle() const { return m_firebase.isComplete(); }
    bool canUseOnThisComputer() const { return bool(m_onThisComputer.start); }
    bool isOnThisComputer() const { return m_state == State::SignedIn && m_onComputer; }
    /// The notice was shown; it is not pending again in this process.
    Q_INVOKABLE void acknowledgeNotice();

    Q_INVOKABLE void restoreSession();
    Q_INVOKABLE void signInWithGoogle();
    /// Signs in "On this computer" and remembers the choice for the next launch.
    Q_INVOKABLE void useOnThisComputer();
    /// Gives up a sign-in whose browser tab was closed; it ends like a cancelled sign-in.
    Q_INVOKABLE void cancelSignIn();
    void signOut() override;
    /// Every URL the application is asked to open goes to the Google sign-in client.
    void handleOpenedUrl(const QUrl &url) { m_googleClient->handleOpenedUrl(url); }

    /// A current ID token, or nothing; never fails.
    void idToken(bool forceRefresh, std::function<void(const std::optional<QString> &)> done);
    /// The identity client's current user's token; fails when there is no such user.
    void currentUserIDToken(bool forceRefresh, TextCallback done);
    /// Yields `idToken` and fails with the missing-authenticated-user error when there is none.
    TokenProvider tokenProvider(bool forceRefresh);

    // AuthStateHolder
    std::optional<AuthUser> signedInUser() const override;
    void fetchIdToken(bool forceRefresh, TextCallback done) override;

signals:
    void errorMessageChanged();
    void pendingNoticeChanged();

private:
    void exchangeGoogleTokens(quint64 attempt, const QString &idToken, const QString &accessToken);
    void finishSignIn(const std::function<bool()> &stillWanted);
    /// Starts the app's own backend and signs in as the computer's user; on failure the
    /// state becomes signed out with the reason.
    void signInOnThisComputer(quint64 attempt);
    void failSignIn(const QString &description);
    void setState(State state, std::optional<AuthUser> user = std::nullopt);
    void setErrorMessage(const QString &message);
    bool isCurrentAttempt(quint64 attempt) const { return attempt == m_attempt; }

    GoogleServiceInfo m_firebase;
    GoogleSignInConfig m_google;
    FirebaseAuthClient *m_identity;
    GoogleSignInClient *m_googleClient;
    std::function<bool()> m_hasPresenter;
    std::function<void(const AuthUser &)> m_loginSync;
    State m_state = State::Unknown;
    std::optional<AuthUser> m_user;
    QString m_errorMessage;
    bool m_noticeGiven = false;
    OnThisComputer m_onThisComputer;
    bool m_onComputer = false; ///< the signed-in user is the computer's own
    quint64 m_attempt = 0;     ///< a new sign-in or a sign-out leaves older callbacks unheard
};

} // namespace lexavo
