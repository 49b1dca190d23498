/*
 * Supplies the real clock on steady_clock, so changes to the system time do not make it jump, and
 * leaves sleeping to precise_sleep.
 */
#include "base/clock.h"

namespace skarveld {
namespace {

class RealClock final : public Clock {
public:
    Millis now() const override
    {
        return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
    }
    void sleep_for(Millis duration) override { precise_sleep(duration); }
};

}  // namespace

Clock& real_clock()
{
    static RealClock clock;
    return clock;
}

}  // namespace skarveld
