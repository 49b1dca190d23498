#include "app/window_queue.h"

namespace skarveld {

void QueuedPoster::post(WindowChange change)
{
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(change));
    }
    if (wake_) {
        wake_();
    }
}

bool QueuedPoster::apply(WindowModel& window)
{
    std::vector<WindowChange> changes;
    {
        std::lock_guard lock(mutex_);
        changes.swap(pending_);
    }
    // A change may post again; that one waits for the next wake.
    for (WindowChange& change : changes) {
        change(window);
    }
    return !changes.empty();
}

}  // namespace skarveld
