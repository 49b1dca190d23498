#pragma once
#include <chrono>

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
};

// The real clock; its sleep is precise to about a millisecond on every platform.
Clock& real_clock();

// A sleep of about `duration`, precise to about a millisecond.
void precise_sleep(Millis duration);

}  // namespace skarveld
