#include "local_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace lexavo {

namespace {

QString newToken() {
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / int(sizeof(quint32)));
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

// A pipe holding `secret` whose read end only the next child inherits; -1 when none could be
// made. The write end is closed at once, so the reader sees the secret and then its end.
static int secretPipe(const QByteArray &secret) {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    // Far below the pipe's capacity: the write never waits for the reader.
    const bool written =
        ::write(ends[1], secret.constData(), size_t(secret.size())) == ssize_t(secret.size());
    ::close(ends[1]);
    if (!written) {
        ::close(ends[0]);
        return -1;
    }
    return ends[0];
}

LocalServer::LocalServer(QString program, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program)) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &LocalServer::readOutput);
    connect(&m_process, &QProcess::finished, this, &LocalServer::onFinished);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit failed(tr("The captioning engine of this computer could not be started (%1).")
                            .arg(m_process.errorString()));
    });
}

LocalServer::~LocalServer() {
    stop();
}

QString LocalServer::findProgram() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {here.filePath(QStringLiteral("lexavo-server")),
                                     here.filePath(QStringLiteral("../../server/lexavo-server"))}) {
        const QFileInfo file(candidate);
        if (file.isFile() && file.isExecutable())
            return file.canonicalFilePath();
    }
    return {};
}

QUrl LocalServer::url() const {
    return m_ready ? QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)) : QUrl();
}

bool LocalServer::isOwnPeer(const TcpEnd &local, const TcpEnd &peer) {
    return local.address.isLoopback() && socket_owner::ofPeer(local, peer) == ::geteuid();
}

void LocalServer::start() {
    if (m_process.state() != QProcess::NotRunning)
        return;
    if (m_program.isEmpty()) {
        emit failed(tr("The captioning engine of this computer (lexavo-server) is not installed."));
        return;
    }
    m_token = newToken();
    m_restarted = false;
    launch();
}

void LocalServer::relaunch() {
    stop();
    m_restarted = false;
    if (m_token.isEmpty())
        m_token = newToken();
    launch();
}

void LocalServer::launch() {
    m_stopping = false;
    m_ready = false;
    m_output.clear();
    m_port = 0;
    m_launchedRelay = m_relay.has_value();
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"),
                          QStringLiteral("--this-user-only"), QStringLiteral("--tokens-file"),
                          QStringLiteral("/dev/stdin")};
    int keyPipe = -1;
    if (m_relay) {
        keyPipe = secretPipe(m_relay->key.toUtf8());
        // The dictionary keeps translating with this computer's own pairs.
        arguments << QStringLiteral("--engine") << QStringLiteral("relay")
                  << QStringLiteral("--translator") << QStringLiteral("apertium")
                  << QStringLiteral("--upstream-key-file")
                  << QStringLiteral("/dev/fd/%1").arg(keyPipe);
        if (!m_relay->url.isEmpty())
            arguments << QStringLiteral("--upstream-url") << m_relay->url.toString();
    } else {
        arguments << QStringLiteral("--engine") << QStringLiteral("on-device");
        if (!m_voiceTransform.isEmpty())
            arguments << QStringLiteral("--voice-transform") << m_voiceTransform;
    }
    // The server goes when the app goes, also when the app is killed; the key's pipe is the
    // one descriptor of the app it keeps.
    const pid_t app = getpid();
    m_process.setChildProcessModifier([app, keyPipe] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != app)
            ::_exit(1);
        if (keyPipe >= 0)
            ::fcntl(keyPipe, F_SETFD, 0);
    });
    m_process.start(m_program, arguments);
    if (keyPipe >= 0)
        ::close(keyPipe);
    if (!m_process.waitForStarted(5000))
        return; // errorOccurred has said why
    m_process.write(m_token.toLatin1() + '\n');
    m_process.closeWriteChannel();
}

void LocalServer::stop() {
    m_stopping = true;
    m_ready = false;
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

void LocalServer::readOutput() {
    m_output += m_process.readAllStandardOutput();
    // A server that announces itself while it is being stopped (the app quitting before it was
    // ready, its owners already gone) is no longer anyone's news.
    if (m_ready || m_stopping)
        return;
    // "listening 127.0.0.1:<port>", then "languages <json>".
    const QList<QByteArray> lines = m_output.split('\n');
    if (lines.size() < 3)
        return;
    const QByteArray listening = lines.at(0).trimmed();
    const QByteArray languages = lines.at(1).trimmed();
    bool ok = false;
    const uint port = listening.mid(listening.lastIndexOf(':') + 1).toUInt(&ok);
    if (!listening.startsWith("listening 127.0.0.1:") || !ok || port == 0 || port > 65535) {
        emit failed(tr("The captioning engine of this computer did not start properly."));
        stop();
        return;
    }
    m_port = quint16(port);
    if (languages.startsWith("languages "))
        m_languages = QJsonDocument::fromJson(languages.mid(10)).object();
    m_ready = true;
    emit ready();
}

void LocalServer::onFinished() {
    const bool wasReady = m_ready;
    m_ready = false;
    if (m_stopping)
        return;
    const QString why = m_process.exitStatus() == QProcess::CrashExit
                            ? tr("The captioning engine of this computer stopped unexpectedly.")
                            : tr("The captioning engine of this computer ended (code %1).")
                                  .arg(m_process.exitCode());
    if (wasReady && !m_restarted) {
        // Once. The connections the app keeps follow it to its new port on `ready`.
        m_restarted = true;
        emit restarting(why);
        launch();
        return;
    }
    emit failed(why);
}

} // namespace lexavo
