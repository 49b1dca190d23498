#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "app/window_model.h"

namespace skarveld {

// A WindowPoster that keeps the changes until the window thread applies them.
// `wake` runs after every post, on the posting thread, to tell the window
// thread that changes wait (a posted window message, a condition variable).
class QueuedPoster final : public WindowPoster {
public:
    explicit QueuedPoster(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

    void post(WindowChange change) override;

    // On the window thread: applies every waiting change in the order posted;
    // false when none waited.
    bool apply(WindowModel& window);

private:
    std::mutex mutex_;
    std::vector<WindowChange> pending_;
    std::function<void()> wake_;
};

}  // namespace skarveld
