#pragma once

// Small helpers shared by the captures that talk to the PulseAudio client library.

#include <pulse/operation.h>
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

} // namespace lexavo::pulse
