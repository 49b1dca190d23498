/*
 * One mutex guards the flag and the stop source together, so a raise either stops the current
 * pause or is seen by the next.
 */
#include "base/pause_break.h"

namespace skarveld {

void PauseBreak::raise()
{
    const std::lock_guard lock(mutex_);
    raised_ = true;
    pause_.request_stop();
}

void PauseBreak::clear()
{
    const std::lock_guard lock(mutex_);
    raised_ = false;
}

std::stop_token PauseBreak::pause_token()
{
    const std::lock_guard lock(mutex_);
    // A stopped source cannot be reset, so each pause gets a new one.
    pause_ = std::stop_source();
    if (raised_) {
        pause_.request_stop();
    }
    return pause_.get_token();
}

}  // namespace skarveld
