// The profile listener against a loopback Firestore.
#include "backend/profile/profile_service.h"
#include "fake_firestore.h"

#include <QNetworkAccessManager>
#include <QTest>

using namespace lexavo;

namespace {

constexpr Millis pollInterval{40};
const QString uid = QStringLiteral("uid-ada");
const QString path = QStringLiteral("users/uid-ada");

QJsonObject nameField(const QJsonValue &value) {
    if (value.isString())
        return {{"full_name", QJsonObject{{"stringValue", value}}}};
    if (value.isDouble())
        return {{"full_name", QJsonObject{{"integerValue", QString::number(value.toInt())}}}};
    return {{"other", QJsonObject{{"stringValue", "x"}}}};
}

} // namespace

class TestProfileService : public QObject {
    Q_OBJECT

    QNetworkAccessManager network;
    FakeFirestore *firestore = nullptr;
    QString token;
    ProfileService *service = nullptr;
    QList<UserProfile> delivered;

    void makeService() {
        const FirestoreEndpoint endpoint{firestore->http.url(), firestore->projectId()};
        service = new ProfileService(
            endpoint, [this](TextCallback done) { done(TextResult::success(token)); }, &network,
            pollInterval, this);
    }
    void listen() {
        service->startListening(uid, [this](const UserProfile &p) { delivered.append(p); });
    }
    // Several poll intervals pass, so a listener had every chance to read.
    void letPollsHappen(int polls = 4) {
        const int before = firestore->readsOf(path);
        QTRY_VERIFY(firestore->readsOf(path) >= before + polls || token.isEmpty() ||
                    token == QLatin1String("mock-id-token") || !service->isListening());
        QTest::qWait(int(pollInterval.count()));
    }

private slots:
    void init() {
        firestore = new FakeFirestore;
        token = QStringLiteral("id-token-1");
        delivered.clear();
        makeService();
    }
    void cleanup() {
        delete service;
        delete firestore;
    }

    void fullNameIsReadFromTheDocument_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::newRow("text") << QJsonValue("Ada Lovelace")
                              << std::optional<QString>("Ada Lovelace");
        QTest::newRow("number") << QJsonValue(42) << std::optional<QString>();
        QTest::newRow("missing") << QJsonValue() << std::optional<QString>();
    }
    void fullNameIsReadFromTheDocument() {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<QString>, expected);
        firestore->setDocument(path, nameField(value));
        listen();
        QTRY_COMPARE(delivered.size(), 1);
        QCOMPARE(delivered.first().fullName, expected);
        const RecordedRequest &read = firestore->http.requests.first();
        QCOMPARE(read.header("Authorization"), QByteArray("Bearer id-token-1"));
    }

    void eachVersionIsDeliveredOnce() {
        firestore->setDocument(path, nameField("Ada"));
        listen();
        QTRY_COMPARE(delivered.size(), 1);
        letPollsHappen();
        QCOMPARE(delivered.size(), 1);
        firestore->setDocument(path, nameField("Ada King"));
        QTRY_COMPARE(delivered.size(), 2);
        QCOMPARE(delivered.last().fullName, QStringLiteral("Ada King"));
    }

    void missingDocumentDeliversNothingUntilItExists() {
        listen();
        letPollsHappen();
        QVERIFY(delivered.isEmpty());
        firestore->setDocument(path, nameField("Ada"));
        QTRY_COMPARE(delivered.size(), 1);
    }

    void failingReadsAreIgnored() {
        firestore->setDocument(path, nameField("Ada"));
        firestore->failWith = 500;
        listen();
        letPollsHappen();
        QVERIFY(delivered.isEmpty());
        firestore->failWith = 0;
        QTRY_COMPARE(delivered.size(), 1);
    }

    void secondStartReplacesTheFirstListener() {
        firestore->setDocument(path, nameField("Ada"));
        int first = 0;
        service->startListening(uid, [&first](const UserProfile &) { ++first; });
        listen();
        QTRY_COMPARE(delivered.size(), 1);
        firestore->setDocument(path, nameField("Ada King"));
        QTRY_COMPARE(delivered.size(), 2);
        letPollsHappen();
        QCOMPARE(first, 0);
        QCOMPARE(delivered.size(), 2);
    }

    void nothingArrivesAfterStopListening() {
        firestore->setDocument(path, nameField("Ada"));
        listen();
        QTRY_COMPARE(delivered.size(), 1);
        service->stopListening();
        service->stopListening(); // a second stop is harmless
        firestore->setDocument(path, nameField("Ada King"));
        QTest::qWait(int(pollInterval.count()) * 2); // a read already on the wire lands
        const int reads = firestore->readsOf(path);
        QTest::qWait(int(pollInterval.count()) * 4);
        QCOMPARE(delivered.size(), 1);
        QCOMPARE(firestore->readsOf(path), reads);
    }

    void unusableTokenMakesNoRequest_data() {
        QTest::addColumn<QString>("unusable");
        QTest::newRow("empty") << QString();
        QTest::newRow("mock") << QStringLiteral("mock-id-token");
    }
    void unusableTokenMakesNoRequest() {
        QFETCH(QString, unusable);
        token = unusable;
        firestore->setDocument(path, nameField("Ada"));
        listen();
        QTest::qWait(int(pollInterval.count()) * 5);
        QVERIFY(firestore->http.requests.isEmpty());
        QVERIFY(delivered.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProfileService)
#include "tst_profile_service.moc"
