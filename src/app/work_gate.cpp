/*
 * Counts work in progress under one mutex, so close can bar newcomers and wait for zero.
 */
#include "app/work_gate.h"

namespace skarveld {

bool WorkGate::enter()
{
    std::lock_guard lock(mutex_);
    if (closed_) {
        return false;
    }
    ++inside_;
    return true;
}

void WorkGate::leave()
{
    std::lock_guard lock(mutex_);
    --inside_;
    left_.notify_all();
}

void WorkGate::close()
{
    std::unique_lock lock(mutex_);
    // Set before waiting, so inside_ can only fall.
    closed_ = true;
    left_.wait(lock, [this] { return inside_ == 0; });
}

}  // namespace skarveld
