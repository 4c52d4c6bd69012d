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

} // namespace lexavo::testing
