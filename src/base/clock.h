#pragma once
#include <chrono>
#include <stop_token>

namespace skarveld {

using Millis = std::chrono::milliseconds;

// The time seam: every wait and every period goes through a Clock, so tests
// drive timed behaviour with a fake one, exactly and fast.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time since an arbitrary start.
    virtual Millis now() const = 0;
    virtual void sleep_for(Millis duration) = 0;
    // A sleep that ends as soon as `stop` is requested, for the waits a close
    // must not sit out. A clock that cannot be woken sleeps in full, unless
    // the stop came first.
    virtual void sleep_unless_stopped(Millis duration, const std::stop_token& stop)
    {
        if (!stop.stop_requested()) {
            sleep_for(duration);
        }
    }
};

// The real clock; its sleep is precise to about a millisecond on every
// platform, the one a stop ends to the system's timer tick.
Clock& real_clock();

// A sleep of about `duration`, precise to about a millisecond.
void precise_sleep(Millis duration);

}  // namespace skarveld
