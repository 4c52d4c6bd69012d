#include "credential_store.h"

#include <qt6keychain/keychain.h>

namespace lexavo {

namespace {

// A job's backend calls back into it when the keyring answers, whatever became of the job's
// parent meanwhile: a job deleted with this store would be called after it is gone. So jobs
// have no parent and each deletes itself once finished; what a job reports goes only through
// connections that end with whoever is told (this store, or the one who asked for a read).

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
    : CredentialStore(std::move(service), refreshTokenKey, parent) {}

CredentialStore::CredentialStore(QString service, QString entry, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_entry(std::move(entry)) {}

void CredentialStore::read(QObject *receiver, ReadCallback done) {
    if (!m_keyringUsable || m_memory) {
        const std::optional<QString> token = m_memory;
        QMetaObject::invokeMethod(
            receiver, [done, token] { done(token); }, Qt::QueuedConnection);
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(m_entry);
    const quint64 generation = m_generation;
    connect(job, &QKeychain::Job::finished, receiver,
            [self = QPointer<CredentialStore>(this), job, done, generation] {
                std::optional<QString> token;
                if (self && generation != self->m_generation)
                    token = self->m_memory; // written or removed meanwhile: that is the truth
                else if (job->error() == QKeychain::NoError && !job->textData().isEmpty())
                    token = job->textData();
                else if (self && isKeyringUnavailable(job->error()))
                    self->keyringFailed();
                done(token);
            });
    job->start();
}

void CredentialStore::write(const QString &token) {
    ++m_generation;
    m_memory = token;
    if (!m_keyringUsable)
        return;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(m_entry);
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
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setInsecureFallback(false);
    job->setKey(m_entry);
    job->start();
}

void CredentialStore::keyringFailed() {
    // The error text may name the keyring backend but never the secret; it is not shown
    // anywhere, since a missing keyring only means the session is not kept across runs.
    if (std::exchange(m_keyringUsable, false))
        emit keyringUnavailable();
}

} // namespace lexavo
