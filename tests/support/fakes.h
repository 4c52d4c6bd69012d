#pragma once

#include "domain/auth_state.h"
#include "domain/profile_source.h"
#include "domain/transcription_stream.h"
#include "domain/translator.h"

#include <QList>

// Small stand-ins for services whose real implementations need a server; each records
// what it was asked to do.

class FakeTranscriptionStream : public lexavo::TranscriptionStream {
    Q_OBJECT
public:
    struct Start {
        lexavo::WebSocketConfig config;
        lexavo::AudioSource source;
    };
    void start(const lexavo::WebSocketConfig &config, lexavo::AudioSource source,
               lexavo::TokenProvider provider) override {
        starts.append({config, source});
        lastProvider = std::move(provider);
    }
    void stop() override {
        ++stops;
        if (settlesOnStop)
            emit stopped(); // nothing to wait for here
    }
    /// The backend has made the last words final (when `settlesOnStop` is off).
    void settle() { emit stopped(); }

    QList<Start> starts;
    int stops = 0;
    bool settlesOnStop = true;
    lexavo::TokenProvider lastProvider;
};

class FakeProfileSource : public lexavo::ProfileSource {
public:
    void startListening(const QString &uid,
                        std::function<void(const lexavo::UserProfile &)> onChange) override {
        listening.append(uid);
        callback = std::move(onChange);
    }
    void stopListening() override {
        ++stops;
        callback = nullptr;
    }

    QStringList listening;
    int stops = 0;
    std::function<void(const lexavo::UserProfile &)> callback;
};

class FakeAuthState : public lexavo::AuthStateHolder {
public:
    void signOut() override {
        ++signOuts;
        user.reset();
        emit stateChanged();
    }

    std::optional<lexavo::AuthUser> signedInUser() const override { return user; }
    void fetchIdToken(bool forceRefresh, lexavo::TextCallback done) override {
        lastForceRefresh = forceRefresh;
        done(freshToken);
    }

    std::optional<lexavo::AuthUser> user;
    lexavo::TextResult freshToken = lexavo::TextResult::success(QStringLiteral("fresh-token"));
    bool lastForceRefresh = false;
    int signOuts = 0;
};
