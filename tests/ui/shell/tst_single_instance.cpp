// A second launch hands its URLs to the running instance of the same user, and to nobody else;
// what arrives is only URLs.
#include "app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace lexavo;

namespace {

constexpr uid_t nobody = 65534;

// Acting as another user takes root, which the machines running the suite have.
#define SKIP_UNLESS_ROOT()                                                                         \
    if (::geteuid() != 0)                                                                          \
    QSKIP("acting as another user needs root")

SingleInstance::Location at(const QString &path) {
    return {path, {}};
}

sockaddr_un addressOf(const QByteArray &path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    return address;
}

// Environment variables changed for one scope; what was there before comes back after.
class ScopedEnvironment {
public:
    ~ScopedEnvironment() {
        for (auto saved = m_saved.crbegin(); saved != m_saved.crend(); ++saved) {
            if (saved->second)
                qputenv(saved->first, *saved->second);
            else
                qunsetenv(saved->first);
        }
    }
    void set(const char *name, const QString &value) {
        save(name);
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }

private:
    void save(const char *name) {
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name)
                                       ? std::optional<QByteArray>(qgetenv(name))
                                       : std::nullopt);
    }
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_saved;
};

// A process of another user listening on `path`: it keeps every byte that reaches it. What
// SO_PEERCRED reports is the user that called listen(), whoever owns the socket file, so the
// child binds as us (the folder is ours) and listens as nobody.
class ForeignServer {
public:
    ForeignServer(const QString &path, bool fileOwnedByThem) {
        // Close-on-exec, so that a program the test starts keeps neither pipe open.
        if (::pipe2(m_control, O_CLOEXEC) != 0 || ::pipe2(m_data, O_CLOEXEC) != 0)
            return;
        const QByteArray name = QFile::encodeName(path);
        m_pid = ::fork();
        if (m_pid == 0)
            serve(name, fileOwnedByThem);
        ::close(m_control[0]);
        ::close(m_data[1]);
        char ready = 0;
        m_ready = ::read(m_data[0], &ready, 1) == 1 && ready == 'R';
    }
    ~ForeignServer() { received(); }
    bool isReady() const { return m_ready; }

    // Ends the child and hands back all it was sent.
    QByteArray received() {
        if (m_pid <= 0)
            return m_bytes;
        ::close(m_control[1]);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = 0;
        char buffer[4096];
        for (ssize_t n; (n = ::read(m_data[0], buffer, sizeof buffer)) > 0;)
            m_bytes.append(buffer, n);
        ::close(m_data[0]);
        return m_bytes;
    }

private:
    [[noreturn]] void serve(const QByteArray &name, bool fileOwnedByThem) {
        ::close(m_control[1]);
        ::close(m_data[0]);
        ::alarm(20); // never outlive a stuck test
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(name);
        if (::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
            (fileOwnedByThem && ::chown(name.constData(), nobody, nobody) != 0) ||
            ::setgid(nobody) != 0 || ::setuid(nobody) != 0 || ::listen(listener, 8) != 0)
            ::_exit(2);
        if (::write(m_data[1], "R", 1) != 1)
            ::_exit(2);
        for (;;) {
            pollfd watched[2] = {{listener, POLLIN, 0}, {m_control[0], POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0 || watched[1].revents)
                ::_exit(0);
            const int connection = ::accept(listener, nullptr, nullptr);
            char buffer[4096];
            for (ssize_t n; (n = ::read(connection, buffer, sizeof buffer)) > 0;) {
                if (::write(m_data[1], buffer, size_t(n)) != n)
                    ::_exit(2);
            }
            ::close(connection);
        }
    }

    pid_t m_pid = -1;
    int m_control[2] = {-1, -1};
    int m_data[2] = {-1, -1};
    bool m_ready = false;
    QByteArray m_bytes;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString socketPath() const { return m_dir.filePath(QStringLiteral("instance")); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void cleanup() { QFile::remove(socketPath()); }

    void nobodyRunningMeansThisLaunchCarriesOn() {
        SingleInstance launch(at(socketPath()));
        QCOMPARE(launch.forwardToRunning({QUrl(QStringLiteral("http://127.0.0.1:1/?code=a"))}, 200),
                 SingleInstance::Forward::NoneRunning);
    }

    void urlsOfALaterLaunchReachTheRunningOne() {
        SingleInstance running(at(socketPath()));
        QList<QUrl> received;
        QVERIFY(running.listen([&](const QUrl &url) { received.append(url); }));

        const QUrl redirect(QStringLiteral("http://127.0.0.1:5123/?code=4/0Ae%2Fx&state=s1"));
        SingleInstance later(at(socketPath()));
        QCOMPARE(later.forwardToRunning({redirect}), SingleInstance::Forward::Delivered);
        QTRY_COMPARE(received, QList<QUrl>{redirect});
    }

    void leftoverOfACrashIsReplaced() {
        const int crashed = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = addressOf(QFile::encodeName(socketPath()));
        QVERIFY(::bind(crashed, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(::listen(crashed, 1) == 0);
        ::close(crashed); // the file stays, nobody answers on it
        QVERIFY(QFileInfo::exists(socketPath()));
        SingleInstance running(at(socketPath()));
        QVERIFY2(running.listen([](const QUrl &) {}), qPrintable(running.errorString()));
        QCOMPARE(SingleInstance(at(socketPath())).forwardToRunning({}),
                 SingleInstance::Forward::Delivered);
    }

    void nameHeldByAnotherUserGetsNothing_data() {
        QTest::addColumn<bool>("fileOwnedByThem");
        QTest::newRow("their socket file") << true;
        QTest::newRow("our socket file, their process") << false;
    }
    void nameHeldByAnotherUserGetsNothing() {
        QFETCH(bool, fileOwnedByThem);
        SKIP_UNLESS_ROOT();
        ForeignServer foreign(socketPath(), fileOwnedByThem);
        QVERIFY(foreign.isReady());

        SingleInstance launch(at(socketPath()));
        const QUrl secret(QStringLiteral("http://127.0.0.1:5123/?code=secret&state=s1"));
        QCOMPARE(launch.forwardToRunning({secret}), SingleInstance::Forward::Refused);
        QVERIFY2(launch.errorString().contains(QStringLiteral("another user (user id 65534)")),
                 qPrintable(launch.errorString()));

        // Nor does a first launch silently take the name from it.
        SingleInstance first(at(socketPath()));
        QVERIFY(!first.listen([](const QUrl &) {}));
        QVERIFY2(first.errorString().contains(QStringLiteral("left alone")),
                 qPrintable(first.errorString()));
        QVERIFY(QFileInfo::exists(socketPath()));
        QCOMPARE(foreign.received(), QByteArray());
    }

    // The shipped program, launched with an address while another user holds its name: the
    // address goes nowhere, the program says why and keeps running on its own.
    void appLaunchedBesideAForeignHolderSaysWhy() {
        SKIP_UNLESS_ROOT();
        QTemporaryDir home;
        const QString runtime = home.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkdir(runtime));
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        ScopedEnvironment environment;
        environment.set("HOME", home.path());
        environment.set("XDG_RUNTIME_DIR", runtime);
        environment.set("XDG_CONFIG_HOME", {});
        environment.set("XDG_CACHE_HOME", {});
        environment.set("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
        const QString path = SingleInstance::defaultLocation().path;
        QVERIFY(path.startsWith(runtime));
        ForeignServer foreign(path, true);
        QVERIFY(foreign.isReady());

        QProcess app;
        app.start(QStringLiteral(LEXAVO_EXECUTABLE),
                  {QStringLiteral("http://127.0.0.1:5123/?code=secret&state=s1")});
        QVERIFY(app.waitForStarted());
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += app.readAllStandardError()).contains("on its own"),
                                 20000);
        const qsizetype start = errors.indexOf("lexavo: ");
        const QByteArray line = errors.mid(start, errors.indexOf('\n', start) - start);
        QVERIFY2(line.startsWith("lexavo: " + QFile::encodeName(path) +
                                 " is held by a process of another user (user id 65534); "
                                 "nothing was sent to it."),
                 errors.constData());
        QTest::qWait(300);
        QCOMPARE(app.state(), QProcess::Running);
        app.kill();
        app.waitForFinished();
        QCOMPARE(foreign.received(), QByteArray());
    }

    void clientOfAnotherUserIsNotRead() {
        SKIP_UNLESS_ROOT();
        SingleInstance running(at(socketPath()));
        QList<QUrl> received;
        QVERIFY(running.listen([&](const QUrl &url) { received.append(url); }));
        // Let the other user reach the socket at all, so that only the peer check stands.
        QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0711) == 0);
        QVERIFY(::chmod(QFile::encodeName(socketPath()).constData(), 0777) == 0);

        const QByteArray name = QFile::encodeName(socketPath());
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(10);
            const sockaddr_un address = addressOf(name);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0 ||
                ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
                ::_exit(2);
            const char line[] = "https://example.com/planted\n";
            [[maybe_unused]] const ssize_t sent = ::write(fd, line, sizeof line - 1);
            char byte = 0;
            // The running instance hangs up without answering.
            ::_exit(::read(fd, &byte, 1) <= 0 ? 0 : 3);
        }
        int status = -1;
        bool ended = false;
        QTRY_VERIFY(ended || (ended = ::waitpid(pid, &status, WNOHANG) == pid));
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);

        const QUrl mine(QStringLiteral("https://example.com/mine"));
        QCOMPARE(SingleInstance(at(socketPath())).forwardToRunning({mine}),
                 SingleInstance::Forward::Delivered);
        QTRY_COMPARE(received, QList<QUrl>{mine});
        QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0700) == 0);
    }

    void garbageAndOversizedMessagesAreDropped() {
        SingleInstance running(at(socketPath()));
        QList<QUrl> received;
        QVERIFY(running.listen([&](const QUrl &url) { received.append(url); }));

        QLocalSocket garbage;
        garbage.connectToServer(socketPath());
        QVERIFY(garbage.waitForConnected(1000));
        garbage.write("relative/path\n\x01\x02 not a url\nhttp://[::1\nhttps://example.com/ok\n");
        garbage.disconnectFromServer();
        QTRY_COMPARE(received, QList<QUrl>{QUrl(QStringLiteral("https://example.com/ok"))});

        QLocalSocket flood;
        flood.connectToServer(socketPath());
        QVERIFY(flood.waitForConnected(1000));
        flood.write("https://example.com/a\n" + QByteArray(70 * 1024, 'x'));
        flood.flush();
        QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
        QTest::qWait(100);
        QCOMPARE(received.size(), 1); // nothing of the flood was handed on
    }

    // Which folder the socket goes into, by what $XDG_RUNTIME_DIR is.
    void socketLivesInAPrivateFolder_data() {
        QTest::addColumn<QString>("runtime"); // "" unset, else "<mode>" or "<mode>:nobody"
        QTest::addColumn<bool>("usesRuntime");
        QTest::newRow("private runtime folder") << "0700" << true;
        QTest::newRow("unset") << "" << false;
        QTest::newRow("open to others") << "0755" << false;
        QTest::newRow("someone else's") << "0700:nobody" << false;
        QTest::newRow("a link to a private folder") << "link" << false;
    }
    void socketLivesInAPrivateFolder() {
        QFETCH(QString, runtime);
        QFETCH(bool, usesRuntime);
        QTemporaryDir root;
        const QString runtimeDir = root.filePath(QStringLiteral("run"));
        const QString cacheDir = root.filePath(QStringLiteral("cache"));
        QVERIFY(QDir().mkdir(runtimeDir));
        QVERIFY(::chmod(QFile::encodeName(runtimeDir).constData(), 0700) == 0);
        QString xdgRuntime = runtimeDir;
        if (runtime == QLatin1String("link")) {
            xdgRuntime = root.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(runtimeDir, xdgRuntime));
        } else if (!runtime.isEmpty()) {
            QVERIFY(::chmod(QFile::encodeName(runtimeDir).constData(),
                            mode_t(runtime.section(QLatin1Char(':'), 0, 0).toUInt(nullptr, 8))) ==
                    0);
            if (runtime.endsWith(QLatin1String(":nobody"))) {
                SKIP_UNLESS_ROOT();
                QVERIFY(::chown(QFile::encodeName(runtimeDir).constData(), nobody, nobody) == 0);
            }
        }
        ScopedEnvironment environment;
        environment.set("XDG_RUNTIME_DIR", runtime.isEmpty() ? QString() : xdgRuntime);
        environment.set("XDG_CACHE_HOME", cacheDir);
        const SingleInstance::Location location = SingleInstance::defaultLocation();

        QVERIFY2(!location.path.isEmpty(), qPrintable(location.problem));
        const QString folder = QFileInfo(location.path).path();
        QCOMPARE(folder, usesRuntime ? runtimeDir : cacheDir + QStringLiteral("/lexavo-run"));
        struct stat info {};
        QVERIFY(::lstat(QFile::encodeName(folder).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        QCOMPARE(info.st_uid, ::geteuid());
    }

    // Our own fallback folder, made open or handed to someone else, is not used at all.
    void unsafeFallbackFolderMeansNoSocket_data() {
        QTest::addColumn<mode_t>("mode");
        QTest::addColumn<bool>("theirs");
        QTest::newRow("open to others") << mode_t(0777) << false;
        QTest::newRow("someone else's") << mode_t(0700) << true;
    }
    void unsafeFallbackFolderMeansNoSocket() {
        QFETCH(mode_t, mode);
        QFETCH(bool, theirs);
        if (theirs)
            SKIP_UNLESS_ROOT();
        QTemporaryDir cache;
        const QByteArray own = QFile::encodeName(cache.filePath(QStringLiteral("lexavo-run")));
        QVERIFY(::mkdir(own.constData(), 0700) == 0);
        QVERIFY(::chmod(own.constData(), mode) == 0);
        if (theirs)
            QVERIFY(::chown(own.constData(), nobody, nobody) == 0);

        ScopedEnvironment environment;
        environment.set("XDG_RUNTIME_DIR", {});
        environment.set("XDG_CACHE_HOME", cache.path());
        SingleInstance launch;

        QVERIFY(launch.path().isEmpty());
        QCOMPARE(launch.forwardToRunning({}), SingleInstance::Forward::Refused);
        QVERIFY2(launch.errorString().contains(QString::fromLocal8Bit(own)),
                 qPrintable(launch.errorString()));
        QVERIFY(!launch.listen([](const QUrl &) {}));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
