#pragma once

// Drives the tests' PulseAudio server with its own command-line tools.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

namespace lexavo::testing {

inline QString runTool(const QString &program, const QStringList &args, int timeoutMs = 10000) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(timeoutMs) || process.exitCode() != 0)
        return QStringLiteral("!failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// Recording streams the server holds for this process.
inline int ownRecordingStreams() {
    const QString list = runTool(QStringLiteral("pactl"),
                                 {QStringLiteral("list"), QStringLiteral("source-outputs")});
    const QString pid =
        QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    return int(list.count(pid));
}

/// A WAV file of a pure tone made by sox, in `dir`.
inline QString makeTone(const QDir &dir, int frequency, double seconds, double amplitude = 0.3) {
    const QString path = dir.filePath(QStringLiteral("tone-%1.wav").arg(frequency));
    runTool(QStringLiteral("sox"),
            {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
             QStringLiteral("-c"), QStringLiteral("2"), path, QStringLiteral("synth"),
             QString::number(seconds), QStringLiteral("sine"), QString::number(frequency),
             QStringLiteral("vol"), QString::number(amplitude)});
    return path;
}

/// Speech made by espeak-ng, and its length in seconds as sox measures it.
inline std::pair<QString, double> makeSpeech(const QDir &dir, const QString &text) {
    const QString path = dir.filePath(QStringLiteral("speech.wav"));
    runTool(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), path, text});
    const double seconds = runTool(QStringLiteral("soxi"), {QStringLiteral("-D"), path}).toDouble();
    return {path, seconds};
}

/// Plays a file into a sink; the process runs until the sound is over.
inline std::unique_ptr<QProcess> play(const QString &sink, const QString &file) {
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral("paplay"), {QStringLiteral("--device=") + sink, file});
    process->waitForStarted();
    return process;
}

/// A null sink that exists for one test, kept busy by a silent stream; with `sourceName`,
/// also a microphone made from its monitor. Each is described by its name. Removed again at the
/// end of the scope.
class TemporaryOutput {
public:
    explicit TemporaryOutput(const QString &sinkName, const QString &sourceName = {}) {
        const QString sink =
            runTool(QStringLiteral("pactl"),
                    {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                     QStringLiteral("sink_name=") + sinkName,
                     QStringLiteral("sink_properties=device.description=") + sinkName});
        if (!sink.startsWith(QLatin1Char('!')))
            m_modules.append(sink);
        if (!sourceName.isEmpty()) {
            const QString source =
                runTool(QStringLiteral("pactl"),
                        {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                         QStringLiteral("source_name=") + sourceName,
                         QStringLiteral("master=") + sinkName + QStringLiteral(".monitor"),
                         QStringLiteral("source_properties=device.description=") + sourceName});
            if (!source.startsWith(QLatin1Char('!')))
                m_modules.prepend(source);
        }
        m_silence.start(QStringLiteral("pacat"),
                        {QStringLiteral("--playback"), QStringLiteral("--device=") + sinkName,
                         QStringLiteral("--raw"), QStringLiteral("/dev/zero")});
        m_silence.waitForStarted();
        m_expected = sourceName.isEmpty() ? 1 : 2;
    }
    ~TemporaryOutput() { unload(); }
    TemporaryOutput(const TemporaryOutput &) = delete;
    TemporaryOutput &operator=(const TemporaryOutput &) = delete;

    bool isLoaded() const { return m_modules.size() == m_expected; }
    void unload() {
        m_silence.kill();
        m_silence.waitForFinished();
        for (const QString &module : std::exchange(m_modules, {}))
            runTool(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module});
    }

private:
    QStringList m_modules;
    QProcess m_silence;
    qsizetype m_expected = 0;
};

/// Takes the fixture's microphone `virtmic` away, as unplugging the only microphone would, and
/// plugs it back in at the latest at the end of the scope.
class UnpluggedMicrophone {
public:
    UnpluggedMicrophone() {
        const QStringList modules =
            runTool(QStringLiteral("pactl"),
                    {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")})
                .split(QLatin1Char('\n'));
        for (const QString &line : modules) {
            if (line.contains(QStringLiteral("source_name=virtmic")))
                m_module = line.section(QLatin1Char('\t'), 0, 0);
        }
        if (!m_module.isEmpty() &&
            runTool(QStringLiteral("pactl"), {QStringLiteral("unload-module"), m_module})
                .startsWith(QLatin1Char('!')))
            m_module.clear();
    }
    ~UnpluggedMicrophone() {
        plugBackIn();
        // Whatever the test did, the next one finds the fixture's default input.
        runTool(QStringLiteral("pactl"),
                {QStringLiteral("set-default-source"), QStringLiteral("virtmic")});
    }
    UnpluggedMicrophone(const UnpluggedMicrophone &) = delete;
    UnpluggedMicrophone &operator=(const UnpluggedMicrophone &) = delete;

    bool isUnplugged() const { return !m_module.isEmpty(); }
    /// The device returns; which input is the default is left to the server, as on a desktop.
    void plugBackIn() {
        if (std::exchange(m_module, {}).isEmpty())
            return;
        runTool(QStringLiteral("pactl"),
                {QStringLiteral("load-module"), QStringLiteral("module-remap-source"),
                 QStringLiteral("source_name=virtmic"), QStringLiteral("master=micfeed.monitor"),
                 QStringLiteral("source_properties=device.description=virtmic")});
    }

private:
    QString m_module;
};

} // namespace lexavo::testing
