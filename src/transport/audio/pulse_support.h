#pragma once

// Small helpers shared by the captures that talk to the PulseAudio client library.

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

namespace lexavo::pulse {

inline void unrefOperation(pa_operation *operation) {
    if (operation)
        pa_operation_unref(operation);
}

/// Holds the client loop's lock for a scope; the loop's own thread already holds it.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop *loop)
        : m_loop(loop) {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

/// Ends a client: `silence` runs under the loop's lock first (the capture stops delivering),
/// then the connection closes and the loop is freed. Closing the connection ends the server's
/// side of the stream; the loop thread only has to notice the stop request, so this does not
/// wait on the server.
template<typename Silence>
void closeClient(pa_threaded_mainloop *&loop, pa_context *&context, Silence silence) {
    {
        LoopLock lock(loop);
        silence();
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_set_subscribe_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
            context = nullptr;
        }
    }
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
    loop = nullptr;
}

} // namespace lexavo::pulse
