#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace lexavo {

/// Hands work from capture threads to the main thread and drops whatever is still on its way
/// once the owner closes it, so no report outlives a stopped capture.
class MainThreadRelay {
public:
    MainThreadRelay();
    ~MainThreadRelay();
    MainThreadRelay(const MainThreadRelay &) = delete;
    MainThreadRelay &operator=(const MainThreadRelay &) = delete;

    void post(std::function<void()> work) const;
    /// Call on the main thread; work posted before and after never runs.
    void close();
    bool isOpen() const { return m_open->load(); }

private:
    std::shared_ptr<std::atomic_bool> m_open;
};

} // namespace lexavo
