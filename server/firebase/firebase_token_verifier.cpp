/*
 * Turns a Firebase ID token into a user id, or into nothing. Both verify and verifyAsync parse the
 * token, let formOf sort it by its header and end in checkClaims, which a signed token reaches for
 * its uid only through checkSigned. verify works with the keys the cache holds at that moment,
 * while verifyAsync can wait for the cache to fetch a key it lacks. Instances come from create,
 * which rejects unusable options before the private constructor runs.
 */
#include "firebase_token_verifier.h"

#include "jwt.h"
#include "signing_key_cache.h"

#include <QDateTime>
#include <QJsonValue>

namespace lexavo::server {

namespace {

// Counted in UTF-16 units, as QString::size does; a uid of exactly 128 still passes.
constexpr qsizetype maxUidLength = 128;

bool isDemoProject(const QString &projectId) {
    return projectId.startsWith(QLatin1String("demo-"));
}

// Times before 1970 or after the year 9999 are not times a token service issues; anything
// outside that range is refused before it is converted, so no client can reach an overflow.
constexpr double latestSeconds = 253402300799.0; // 9999-12-31T23:59:59Z

// A claim that is missing or not a JSON number gives nothing, so checkClaims refuses the token
// instead of reading the time as 0. Fractions are cut off: 1700000000.9 becomes 1700000000.
std::optional<qint64> secondsClaim(const QJsonObject &claims, const char *name) {
    const QJsonValue value = claims.value(QLatin1String(name));
    if (!value.isDouble())
        return std::nullopt;
    const double seconds = value.toDouble();
    if (!(seconds >= 0 && seconds <= latestSeconds)) // also false for NaN
        return std::nullopt;
    return qint64(seconds);
}

} // namespace

std::unique_ptr<FirebaseTokenVerifier>
FirebaseTokenVerifier::create(const FirebaseVerifierOptions &options, QString *error) {
    // The text in `error` decides the outcome below, so anything left from an earlier call has to
    // go first. `error` must not be null.
    error->clear();
    if (options.projectId.isEmpty())
        *error = QStringLiteral("a Firebase project id is required");
    else if (options.emulator && !isDemoProject(options.projectId))
        *error = QStringLiteral("emulator mode accepts unsigned tokens and is only allowed for "
                                "demo projects (ids starting with \"demo-\")");
    else if (!options.keysUrl.isValid() || options.keysUrl.scheme().isEmpty())
        *error = QStringLiteral("the signing keys URL is not valid");
    if (!error->isEmpty())
        return nullptr;
    // std::make_unique could not reach the private constructor, hence the plain new.
    return std::unique_ptr<FirebaseTokenVerifier>(new FirebaseTokenVerifier(options));
}

FirebaseTokenVerifier::FirebaseTokenVerifier(const FirebaseVerifierOptions &options)
    : m_options(options)
    , m_keys(std::make_unique<SigningKeyCache>(options.keysUrl, options.minRefetchInterval)) {}

// Defined here because the header only forward-declares SigningKeyCache, and deleting it through
// unique_ptr needs the full type.
FirebaseTokenVerifier::~FirebaseTokenVerifier() = default;

int FirebaseTokenVerifier::keyFetchCount() const {
    return m_keys->fetchCount();
}

std::optional<QString> FirebaseTokenVerifier::verify(const QString &idToken) const {
    const std::optional<Jwt> jwt = parseJwt(idToken);
    if (!jwt)
        return std::nullopt;
    switch (formOf(*jwt)) {
    case Form::Unsigned:
        return checkClaims(jwt->payload);
    case Form::Signed:
        return checkSigned(*jwt);
    case Form::Refused:
        break;
    }
    return std::nullopt;
}

// `done` may run before this call returns: for unsigned and refused tokens, for failed claims, and
// whenever the cache can answer at once.
void FirebaseTokenVerifier::verifyAsync(const QString &idToken, VerifyCallback done) const {
    const std::optional<Jwt> jwt = parseJwt(idToken);
    // A token that does not parse counts as Refused, so `jwt` is dereferenced below only when it
    // holds a value.
    const Form form = jwt ? formOf(*jwt) : Form::Refused;
    if (form != Form::Signed) {
        done(form == Form::Unsigned ? checkClaims(jwt->payload) : std::nullopt);
        return;
    }
    // Claims first: a token that fails them is refused without a fetch.
    if (!checkClaims(jwt->payload)) {
        done(std::nullopt);
        return;
    }
    const QString kid = jwt->header.value(QStringLiteral("kid")).toString();
    // The token and the callback move into the lambda because a fetch outlives this call.
    m_keys->withKeysFor(kid, [this, jwt = *jwt, done = std::move(done)](const SigningKeys &) {
        // The claims are checked again after the wait: a token with one second left on arrival can
        // expire during the fetch. After a failed fetch the key id may still be unknown, and the
        // answer is then nothing.
        done(checkSigned(jwt));
    });
}

void FirebaseTokenVerifier::checkReady(ReadinessCheck::Callback done) const {
    if (m_keys->fresh()) {
        done(true, {});
        return;
    }
    m_keys->withKeysFor(QString(), [done = std::move(done)](const SigningKeys &keys) {
        // Keys past their max-age still count as ready here, since a failed refresh keeps the old
        // set; only an empty set reports a failure.
        done(!keys.isEmpty(),
             keys.isEmpty() ? QStringLiteral("the token signing keys are not loaded") : QString());
    });
}

// The match on `alg` is exact, so "HS256" or "rs256" ends as Refused, and so does a header without
// `alg`.
FirebaseTokenVerifier::Form FirebaseTokenVerifier::formOf(const Jwt &jwt) const {
    const QString alg = jwt.header.value(QStringLiteral("alg")).toString();
    if (alg == QLatin1String("RS256")) {
        const QJsonValue kid = jwt.header.value(QStringLiteral("kid"));
        return kid.isString() && !kid.toString().isEmpty() ? Form::Signed : Form::Refused;
    }
    // Unsigned tokens prove nothing; only the local emulator of a demo project issues them.
    if (alg == QLatin1String("none") && m_options.emulator && isDemoProject(m_options.projectId) &&
        jwt.signature.isEmpty())
        return Form::Unsigned;
    return Form::Refused;
}

std::optional<QString> FirebaseTokenVerifier::checkSigned(const Jwt &jwt) const {
    const QString kid = jwt.header.value(QStringLiteral("kid")).toString();
    // Uses the set as it is and starts no fetch. Through verify, a key id that has not been loaded
    // is therefore refused, even if a fetch would find it.
    if (!m_keys->keys().verifyRs256(kid, jwt.signingInput, jwt.signature))
        return std::nullopt;
    return checkClaims(jwt.payload);
}

// Does not look at the signature; callers settle that first or repeat the check afterwards. The
// skew helps only the issue and sign-in times: with now at 1000 and a skew of 60, `iat` may be
// 1060, but `exp` must be at least 1001.
std::optional<QString> FirebaseTokenVerifier::checkClaims(const QJsonObject &claims) const {
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 skew = m_options.clockSkew.count();
    const QString issuer = QStringLiteral("https://securetoken.google.com/") + m_options.projectId;
    const std::optional<qint64> expires = secondsClaim(claims, "exp");
    const std::optional<qint64> issued = secondsClaim(claims, "iat");
    const std::optional<qint64> signedIn = secondsClaim(claims, "auth_time");
    const QJsonValue subject = claims.value(QStringLiteral("sub"));
    const QString uid = subject.toString();
    const bool valid = claims.value(QStringLiteral("iss")).toString() == issuer &&
                       claims.value(QStringLiteral("aud")).toString() == m_options.projectId &&
                       expires && *expires > now && issued && *issued <= now + skew && signedIn &&
                       *signedIn <= now + skew && subject.isString() && !uid.isEmpty() &&
                       uid.size() <= maxUidLength;
    return valid ? std::optional(uid) : std::nullopt;
}

} // namespace lexavo::server
