#pragma once
#include <stop_token>
#include <utility>

#include "base/clock.h"

namespace skarveld {

// A clock whose sleeps end as soon as `stop` is requested, so code that only
// knows a Clock, such as the panel discovery's waits, still honours a close.
class StoppableClock final : public Clock {
public:
    StoppableClock(Clock& clock, std::stop_token stop) : clock_(clock), stop_(std::move(stop)) {}
    Millis now() const override { return clock_.now(); }
    void sleep_for(Millis duration) override { clock_.sleep_unless_stopped(duration, stop_); }

private:
    Clock& clock_;
    std::stop_token stop_;
};

}  // namespace skarveld
