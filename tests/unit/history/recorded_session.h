/*
 * Joins a real view model to a real history file, with a fake socket, a fake sign-in and a clock
 * that tests advance by hand. Tokens go in through batch(), which moves the clock first, and come
 * back from the file through kept(), which flushes the queue first.
 */
#pragma once

#include "fakes.h"
#include "history_fixture.h"
#include "manual_clock.h"
#include "presentation/desktop_services.h"
#include "presentation/settings/preference_store.h"
#include "presentation/transcription_view_model.h"

#include <QTemporaryDir>

// A view model on a real history file, signed in so that its sessions use the (fake) socket.
struct RecordedSession {
    QTemporaryDir dir;
    // Declared after the folder and before the view model: members are destroyed in reverse order,
    // so the view model goes first, then the store, and the folder last.
    std::unique_ptr<lexavo::HistoryStore> history = openHistory(dir.filePath("history.sqlite"));
    lexavo::SystemDesktopServices desktop;
    lexavo::MemoryPreferenceStore store;
    ManualClock clock;
    FakeAuthState auth;
    std::unique_ptr<lexavo::TranscriptionViewModel> vm;
    FakeTranscriptionStream *socket = nullptr; ///< owned by `vm`

    RecordedSession() {
        lexavo::SessionServices services(store, clock);
        auto stream = std::make_unique<FakeTranscriptionStream>();
        // Taken before the move, which leaves `stream` empty.
        socket = stream.get();
        services.socket = std::move(stream);
        services.history = history.get();
        services.desktop = &desktop;
        vm = std::make_unique<lexavo::TranscriptionViewModel>(std::move(services));
        auth.user = lexavo::AuthUser{"u1", "a@b.c", std::nullopt, std::nullopt, "real-token"};
        vm->configureAuthentication(&auth);
    }

    void batch(std::chrono::milliseconds after, const lexavo::TokenBatch &tokens) {
        clock.advance(after);
        vm->ingestTokens(tokens);
    }

    // Every kept session, oldest first, as written so far.
    QList<lexavo::SessionTranscript> kept() {
        if (!flushHistory(*history))
            return {};
        QList<lexavo::SessionTranscript> sessions;
        // sessions() lists the newest first, so prepending turns the order round.
        for (const lexavo::SessionSummary &summary : history->sessions())
            sessions.prepend(
                history->transcript(summary.info.id).value_or(lexavo::SessionTranscript{}));
        return sessions;
    }
};
