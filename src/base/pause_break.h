#pragma once
#include <mutex>
#include <stop_token>

namespace skarveld {

// Ends a worker's pause from another thread. The worker sleeps on the token
// of each pause (Clock::sleep_unless_stopped); a raise stops the token of the
// pause under way, or, between pauses, makes the next one end at once.
class PauseBreak {
public:
    // From any thread, after the request it announces has been raised.
    void raise();
    // The pausing thread: forgets the raises so far, whose requests it is
    // about to take.
    void clear();
    // The pausing thread: the token its next pause sleeps on, stopped already
    // when a raise came since the last clear.
    std::stop_token pause_token();

private:
    std::mutex mutex_;
    std::stop_source pause_;  // of the pause under way
    bool raised_ = false;
};

}  // namespace skarveld
