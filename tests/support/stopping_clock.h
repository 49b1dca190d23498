#pragma once
#include <algorithm>
#include <functional>
#include <stop_token>
#include <utility>

#include "support/fake_clock.h"

namespace skarveld::test {

// Fake time in which the program's close comes at `stop_at`: the stop is
// requested once the time gets there, and a sleep that a stop ends
// (`sleep_unless_stopped`) ends there. `after_sleep` runs after every sleep,
// for a device that answers meanwhile.
class StoppingClock final : public Clock {
public:
    StoppingClock(std::stop_source& stop, Millis stop_at, std::function<void()> after_sleep = {})
        : stop_(stop), stop_at_(stop_at), after_sleep_(std::move(after_sleep))
    {
    }
    Millis now() const override { return fake_.now(); }
    void sleep_for(Millis duration) override { pass(duration); }
    void sleep_unless_stopped(Millis duration, const std::stop_token& stop) override
    {
        if (!stop.stop_requested()) {
            pass(std::min(duration, std::max(Millis(0), stop_at_ - fake_.now())));
        }
    }

private:
    void pass(Millis duration)
    {
        fake_.sleep_for(duration);
        if (after_sleep_) {
            after_sleep_();
        }
        if (fake_.now() >= stop_at_) {
            stop_.request_stop();
        }
    }

    FakeClock fake_;
    std::stop_source& stop_;
    Millis stop_at_;
    std::function<void()> after_sleep_;
};

}  // namespace skarveld::test
