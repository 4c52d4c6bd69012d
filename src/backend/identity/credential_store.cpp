#include "credential_store.h"

#include <qt6keychain/keychain.h>

namespace lexavo {

namespace {

const QString refreshTokenKey = QStringLiteral("firebase-refresh-token");

bool isKeyringUnavailable(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::OtherError:
        return true;
    default:
        return false;
    }
}

} // namespace

CredentialStore::CredentialStore(QString service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service)) {}

void CredentialStore::read(ReadCallback done) {
    if (!m_keyringUsable || m_memory) {
        const std::optional<QString> token = m_memory;
        QMetaObject::invokeMethod(
            this, [done, token] { done(token); }, Qt::QueuedConnection);
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setInsecureFallback(false);
    job->setKey(refreshTokenKey);
    const quint64 generation = m_generation;
    connect(job, &QKeychain::Job::finished, this, [this, job, done, generation] {
        std::optional<QString> token;
        if (generation != m_generation)
            token = m_memory; // written or removed meanwhile: that is the truth now
        else if (job->error() == QKeychain::NoError && !job->textData().isEmpty())
            token = job->textData();
        else if (isKeyringUnavailable(job->error()))
            keyringFailed();
        done(token);
    });
    job->start();
}

void CredentialStore::write(const QString &token) {
    ++m_generation;
    m_memory = token;
    if (!m_keyringUsable)
        return;
    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setInsecureFallback(false);
    job->setKey(refreshTokenKey);
    job->setTextData(token);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        if (isKeyringUnavailable(job->error()))
            keyringFailed();
    });
    job->start();
}

void CredentialStore::remove() {
    ++m_generation;
    m_memory.reset();
    if (!m_keyringUsable)
        return;
    auto *job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setInsecureFallback(false);
    job->setKey(refreshTokenKey);
    job->start();
}

void CredentialStore::keyringFailed() {
    // The error text may name the keyring backend but never the secret; it is not shown
    // anywhere, since a missing keyring only means the session is not kept across runs.
    if (std::exchange(m_keyringUsable, false))
        emit keyringUnavailable();
}

} // namespace lexavo
