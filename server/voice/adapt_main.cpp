// lexavo-voice-adapt FOLDER: adapts the on-device speech model to the voice recorded in FOLDER
// (see VoiceAdapter) and leaves the transform there. The app runs it as a child process and reads
// its progress from standard output: "progress <0..1>" lines, then "done" or "error <text>".
#include "speech_decoder.h"
#include "voice_adapter.h"

#include <QCoreApplication>
#include <QTextStream>
#include <csignal>
#include <sys/prctl.h>

using namespace lexavo::server;

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    // Nothing it does is of use once the app that asked is gone.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: lexavo-voice-adapt FOLDER\n";
        return 2;
    }
    const SpeechModel model = SpeechModel::installed();
    if (const QString missing = model.missingPart(); !missing.isEmpty()) {
        out << "error "
            << QStringLiteral("The speech model is not installed (%1 is missing).").arg(missing)
            << Qt::endl;
        return 1;
    }
    const VoiceAdapter adapter(model.acousticModel, model.dictionary);
    QString error;
    const bool ok = adapter.run(
        arguments.at(1),
        [&out](double fraction) {
            out << "progress " << QString::number(fraction, 'f', 3) << Qt::endl;
        },
        &error);
    if (!ok) {
        out << "error " << error.simplified() << Qt::endl;
        return 1;
    }
    out << "done" << Qt::endl;
    return 0;
}
