// The rules of the speech service choice and key: what a check keeps, when the app's own
// server is asked to change, and what falls back when the key goes.
#include "presentation/settings/preference_store.h"
#include "presentation/settings/settings_table.h"
#include "presentation/speech/speech_service_settings.h"

#include <QSignalSpy>
#include <QTest>

using namespace lexavo;
using Outcome = KeyCheckResult::Outcome;
using CheckState = SpeechServiceSettings::CheckState;

namespace {

// The keyring as the settings meet it: an entry in memory, and whether it outlives the run.
struct Keyring {
    std::optional<QString> entry;
    bool remembers = true;
    KeyStorage storage() {
        KeyStorage storage;
        storage.read = [this](auto done) { done(entry); };
        storage.write = [this](const QString &key) { entry = key; };
        storage.remove = [this] { entry.reset(); };
        storage.remembers = [this] { return remembers; };
        return storage;
    }
};

// The service's answer, given when the test says.
struct Service {
    std::function<void(const KeyCheckResult &)> answer;
    QString asked;
    KeyChecker checker() {
        return [this](const QString &key, auto done) {
            asked = key;
            answer = std::move(done);
        };
    }
};

} // namespace

class TestSpeechServiceSettings : public QObject {
    Q_OBJECT

private slots:
    void aCheckKeepsWhatMayWorkAndNothingRefused_data() {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<int>("state");
        QTest::newRow("works") << int(Outcome::Works) << true << int(CheckState::Works);
        QTest::newRow("account run dry")
            << int(Outcome::AccountLimit) << true << int(CheckState::AccountLimit);
        QTest::newRow("not asked: unreachable")
            << int(Outcome::Unreachable) << true << int(CheckState::Unreachable);
        QTest::newRow("refused") << int(Outcome::Refused) << false << int(CheckState::Refused);
        QTest::newRow("another error") << int(Outcome::Failed) << false << int(CheckState::Failed);
    }
    void aCheckKeepsWhatMayWorkAndNothingRefused() {
        QFETCH(int, outcome);
        QFETCH(bool, kept);
        QFETCH(int, state);
        MemoryPreferenceStore store;
        Keyring keyring;
        Service service;
        SpeechServiceSettings speech(store, keyring.storage(), service.checker());
        QSignalSpy wanted(&speech, &SpeechServiceSettings::backendWanted);
        speech.setKeyDraft(QStringLiteral("  pasted-key\n"));
        speech.checkKey();
        QCOMPARE(speech.checkState(), CheckState::Checking);
        QCOMPARE(service.asked, QStringLiteral("pasted-key"));
        service.answer({Outcome(outcome), QStringLiteral("why")});

        QCOMPARE(int(speech.checkState()), state);
        QCOMPARE(speech.hasKey(), kept);
        QCOMPARE(keyring.entry.has_value(), kept);
        // A key that was kept is there to be used, from now on and after a restart.
        QCOMPARE(speech.usesService(), kept);
        QCOMPARE(readText(store, setting::speechRecognition) == QLatin1String("speechService"),
                 kept);
        QCOMPARE(speech.wanted() == Recognition::SpeechService, kept);
        QCOMPARE(wanted.size(), kept ? 1 : 0);
        QCOMPARE(speech.keyDraft().isEmpty(), kept); // a kept key is never shown again
        QVERIFY(!store.value(setting::speechRecognition.key()).toString().contains("pasted"));
    }

    // The running session is never cut: a change asks for another server only once it ends,
    // and this computer standing in for an unreachable service lasts until then too.
    void theServerChangesOnlyBetweenSessions() {
        MemoryPreferenceStore store;
        Keyring keyring{QStringLiteral("stored-key")};
        Service service;
        writeSettingText(store, setting::speechRecognition, QStringLiteral("speechService"));
        SpeechServiceSettings speech(store, keyring.storage(), service.checker());
        QCOMPARE(speech.wanted(), Recognition::SpeechService);
        speech.setServing(Recognition::SpeechService, {});
        QSignalSpy wanted(&speech, &SpeechServiceSettings::backendWanted);

        speech.setSessionRunning(true);
        speech.recogniseHereForNow();
        QCOMPARE(wanted.size(), 1); // at once: the session waits for it
        QCOMPARE(speech.wanted(), Recognition::ThisComputer);
        speech.setServing(Recognition::ThisComputer, {});
        speech.setSessionRunning(false);
        QCOMPARE(speech.wanted(), Recognition::SpeechService);
        QCOMPARE(wanted.size(), 2); // back to the service, between sessions
        speech.setServing(Recognition::SpeechService, {});

        speech.setSessionRunning(true);
        speech.removeKey();
        QVERIFY(!keyring.entry && !speech.usesService());
        QCOMPARE(readText(store, setting::speechRecognition), QStringLiteral("thisComputer"));
        QCOMPARE(wanted.size(), 2);
        QVERIFY(speech.note().contains(QLatin1String("next Start")));
        speech.setSessionRunning(false);
        QCOMPARE(wanted.size(), 3);
        QCOMPARE(speech.wanted(), Recognition::ThisComputer);
    }

    // An answer about a key removed meanwhile keeps nothing.
    void aLateAnswerAfterRemovalKeepsNothing() {
        MemoryPreferenceStore store;
        Keyring keyring;
        Service service;
        SpeechServiceSettings speech(store, keyring.storage(), service.checker());
        speech.setKeyDraft(QStringLiteral("k"));
        speech.checkKey();
        speech.removeKey();
        service.answer({Outcome::Works, {}});
        QVERIFY(!speech.hasKey() && !keyring.entry);
        QCOMPARE(speech.checkState(), CheckState::None);
    }

    // Without a keyring the key works for this run, and the user is told once.
    void withoutAKeyringTheUserIsToldOnce() {
        MemoryPreferenceStore store;
        Keyring keyring;
        keyring.remembers = false;
        Service service;
        SpeechServiceSettings speech(store, keyring.storage(), service.checker());
        QSignalSpy notices(&speech, &SpeechServiceSettings::noticeGiven);
        for (const char *key : {"first", "second"}) {
            speech.setKeyDraft(QString::fromLatin1(key));
            speech.checkKey();
            service.answer({Outcome::Works, {}});
        }
        speech.keyringUnavailable(); // a write failing later says nothing new
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.at(0).at(0).toString().contains(QLatin1String("can't be remembered")));
        QCOMPARE(speech.key(), QStringLiteral("second"));
        QVERIFY(speech.note().contains(QLatin1String("can't be remembered")));
    }
};

QTEST_GUILESS_MAIN(TestSpeechServiceSettings)
#include "tst_speech_service_settings.moc"
