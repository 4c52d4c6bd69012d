// The keyring answers when it answers: whoever asked may be gone by then (signed out, quit).
#include "backend/identity/credential_store.h"

#include <QCoreApplication>
#include <QTest>
#include <memory>

using namespace lexavo;

class TestCredentialStore : public QObject {
    Q_OBJECT

    static QString testService() {
        return QStringLiteral("Lexavo Desktop test %1").arg(QCoreApplication::applicationPid());
    }

private slots:
    // A read whose asker is gone is answered to nobody; the store and later reads go on.
    void aReadOutlivingItsAskerCallsNobody_data() {
        QTest::addColumn<bool>("keptInMemory");
        QTest::newRow("from the keyring") << false;
        QTest::newRow("from memory") << true;
    }
    void aReadOutlivingItsAskerCallsNobody() {
        QFETCH(bool, keptInMemory);
        CredentialStore store(testService());
        if (keptInMemory)
            store.write(QStringLiteral("refresh-token"));
        auto asker = std::make_unique<QObject>();
        bool calledTheGone = false;
        store.read(asker.get(), [&calledTheGone](const auto &) { calledTheGone = true; });
        asker.reset();

        // Keyring jobs run one after another: once a later read is answered, the first is too.
        bool answered = false;
        store.read(this, [&answered](const auto &) { answered = true; });
        QTRY_VERIFY(answered);
        QVERIFY(!calledTheGone);
        store.remove();
    }

    // A store let go while its keyring jobs still run leaves them to finish on their own.
    void aStoreGoneBeforeItsJobsFinishIsNotCalled() {
        auto store = std::make_unique<CredentialStore>(testService());
        bool called = false;
        store->read(this, [&called](const auto &) { called = true; });
        store->write(QStringLiteral("refresh-token"));
        store->remove();
        store.reset();

        CredentialStore later(testService());
        bool answered = false;
        later.read(this, [&answered](const auto &) { answered = true; });
        QTRY_VERIFY(answered);
        QVERIFY(called); // its asker is still here and still told
    }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_credential_store.moc"
