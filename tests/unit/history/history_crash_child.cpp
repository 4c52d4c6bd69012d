// Speaks a scripted session into a real view model that keeps its history in the file named
// on the command line, until it is killed. After each batch it prints the batch's number and
// the monotonic time at which the batch was handed over.
#include "fakes.h"
#include "history/history_store.h"
#include "presentation/desktop_services.h"
#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"
#include "token_builders.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

using namespace lexavo;

// The same clock for every process on this computer.
long long monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    HistoryStore history(QString::fromLocal8Bit(argv[1]));
    MemoryPreferenceStore store;
    SystemClock clock;
    FakeAuthState auth;
    auth.user = AuthUser{"u1", "a@b.c", std::nullopt, std::nullopt, "real-token"};
    SessionServices services(store, clock);
    services.socket = std::make_unique<FakeTranscriptionStream>();
    services.history = &history;
    SystemDesktopServices desktop;
    services.desktop = &desktop;
    TranscriptionViewModel vm(std::move(services));
    vm.configureAuthentication(&auth);

    int batch = 0;
    QTimer speech;
    speech.setInterval(15);
    QObject::connect(&speech, &QTimer::timeout, [&] {
        // Ten words a speaker, so that segments both grow and begin.
        const qint64 speaker = 1 + (batch / 10) % 2;
        vm.ingestTokens({tok(QStringLiteral(" w%1").arg(batch), true, speaker),
                         tok(QStringLiteral(" maybe"), false, speaker),
                         tl(QStringLiteral(" t%1").arg(batch), true, speaker)});
        std::printf("%d %lld\n", batch, static_cast<long long>(monotonicMs()));
        std::fflush(stdout);
        ++batch;
    });
    QObject::connect(&history, &HistoryStore::ready, [&] {
        vm.startRecording();
        speech.start();
    });
    return QCoreApplication::exec();
}
