#include "speech_service_settings.h"

#include "domain/logging.h"
#include "presentation/settings/settings_table.h"

#include <QPointer>

namespace lexavo {

namespace {

const QString serviceChoice = QStringLiteral("speechService");
const QString thisComputerChoice = QStringLiteral("thisComputer");

} // namespace

SpeechServiceSettings::SpeechServiceSettings(PreferenceStore &store, KeyStorage storage,
                                             KeyChecker checker, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_storage(std::move(storage))
    , m_checker(std::move(checker))
    , m_usesService(readText(m_store, setting::speechRecognition) == serviceChoice) {
    m_storage.read([self = QPointer(this)](const std::optional<QString> &key) {
        if (!self)
            return;
        if (key && !key->trimmed().isEmpty())
            self->m_key = key->trimmed();
        self->m_loaded = true;
        for (const auto &ready : std::exchange(self->m_waiting, {}))
            ready();
        emit self->changed();
        self->reconsider();
    });
}

void SpeechServiceSettings::whenLoaded(std::function<void()> ready) {
    if (m_loaded)
        ready();
    else
        m_waiting.push_back(std::move(ready));
}

void SpeechServiceSettings::setUsesService(bool uses) {
    if (m_usesService == uses)
        return;
    m_usesService = uses;
    writeSettingText(m_store, setting::speechRecognition,
                     uses ? serviceChoice : thisComputerChoice);
    qCInfo(lcSession) << "speech is recognised" << (uses ? "by the speech service" : "here")
                      << "from the next session";
    emit changed();
    reconsider();
}

void SpeechServiceSettings::setKeyDraft(const QString &draft) {
    if (m_keyDraft == draft)
        return;
    m_keyDraft = draft;
    emit keyDraftChanged();
}

QString SpeechServiceSettings::note() const {
    if (m_usesService && !m_key)
        return tr("Paste your speech service key and check it: until there is one, speech is "
                  "recognised on this computer.");
    if (m_sessionRunning && wanted() != m_serves)
        return tr("The running session goes on as it is; the change takes effect at the next "
                  "Start.");
    if (m_key && m_storage.remembers && !m_storage.remembers())
        return keyringMissingText();
    return {};
}

QString SpeechServiceSettings::keyringMissingText() {
    return tr("Your speech service key can't be remembered on this computer because no keyring "
              "is available (a Secret Service such as GNOME Keyring or KWallet). It is kept "
              "until Lexavo quits.");
}

Recognition SpeechServiceSettings::wanted() const {
    if (m_hereForNow || !m_usesService || !m_key)
        return Recognition::ThisComputer;
    return Recognition::SpeechService;
}

void SpeechServiceSettings::setServing(Recognition serves, const EngineLanguages &languages) {
    m_serves = serves;
    m_languages = languages;
    emit changed();
    emit servingChanged();
}

void SpeechServiceSettings::setSessionRunning(bool running) {
    if (m_sessionRunning == running)
        return;
    m_sessionRunning = running;
    // This computer stood in for the service during that session only.
    if (!running)
        m_hereForNow = false;
    emit changed();
    reconsider();
}

void SpeechServiceSettings::recogniseHereForNow() {
    if (m_hereForNow || m_serves == Recognition::ThisComputer)
        return;
    m_hereForNow = true;
    qCInfo(lcSession) << "speech is recognised here until the session ends";
    emit changed();
    emit backendWanted();
}

void SpeechServiceSettings::reconsider() {
    if (!m_loaded || m_sessionRunning || wanted() == m_serves)
        return;
    emit backendWanted();
}

void SpeechServiceSettings::checkKey() {
    const QString draft = m_keyDraft.trimmed();
    if (draft.isEmpty()) {
        setCheck(CheckState::Failed, tr("Paste a key first."));
        return;
    }
    const quint64 generation = ++m_checkGeneration;
    setCheck(CheckState::Checking, tr("Checking the key with the speech service..."));
    m_checker(draft, [self = QPointer(this), generation, draft](const KeyCheckResult &result) {
        if (!self || generation != self->m_checkGeneration)
            return; // a later check, or a removal, has the last word
        using Outcome = KeyCheckResult::Outcome;
        switch (result.outcome) {
        case Outcome::Works:
            self->keep(draft);
            self->setCheck(CheckState::Works, tr("The key works. It is used from the next Start."));
            break;
        case Outcome::AccountLimit:
            self->keep(draft);
            self->setCheck(CheckState::AccountLimit,
                           tr("The service knows the key, but its account has no credit or "
                              "quota left (%1).")
                               .arg(result.detail));
            break;
        case Outcome::Unreachable:
            // It may well be good; the session will say if it is not.
            self->keep(draft);
            self->setCheck(CheckState::Unreachable,
                           tr("The speech service could not be reached, so the key was not "
                              "checked; it is kept and tried at the next Start. (%1)")
                               .arg(result.detail));
            break;
        case Outcome::Refused:
            self->setCheck(CheckState::Refused,
                           tr("The speech service refused this key. It was not kept."));
            break;
        case Outcome::Failed:
            self->setCheck(CheckState::Failed,
                           tr("The speech service did not take the key: %1").arg(result.detail));
            break;
        }
    });
}

void SpeechServiceSettings::keep(const QString &key) {
    m_key = key;
    m_storage.write(key);
    if (m_storage.remembers && !m_storage.remembers())
        keyringUnavailable(); // known before: no write will fail to say it again
    m_keyDraft.clear();
    emit keyDraftChanged();
    qCInfo(lcSession) << "a speech service key is kept";
    if (!m_usesService) {
        setUsesService(true); // a key that was just checked is there to be used
        return;
    }
    emit changed();
    reconsider();
}

void SpeechServiceSettings::removeKey() {
    ++m_checkGeneration;
    m_key.reset();
    m_storage.remove();
    setCheck(CheckState::None, {});
    qCInfo(lcSession) << "the speech service key is forgotten";
    if (m_usesService) {
        setUsesService(false);
        return;
    }
    emit changed();
    reconsider();
}

void SpeechServiceSettings::keyringUnavailable() {
    emit changed();
    if (!m_key || std::exchange(m_toldKeyringMissing, true))
        return;
    emit noticeGiven(keyringMissingText());
}

void SpeechServiceSettings::setCheck(CheckState state, const QString &message) {
    if (m_checkState == state && m_checkMessage == message)
        return;
    m_checkState = state;
    m_checkMessage = message;
    emit checkChanged();
}

} // namespace lexavo
