#pragma once
#include "base/clock.h"

namespace skarveld::test {

// A clock whose time moves only when something sleeps on it or a test
// advances it, so timed behaviour runs instantly and exactly.
class FakeClock final : public Clock {
public:
    Millis now() const override { return time_; }
    void sleep_for(Millis duration) override
    {
        time_ += duration;
        slept_ += duration;
    }
    void advance(Millis duration) { time_ += duration; }
    Millis total_slept() const { return slept_; }

private:
    Millis time_{0};
    Millis slept_{0};
};

}  // namespace skarveld::test
