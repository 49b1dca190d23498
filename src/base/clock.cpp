/*
 * Implements the one real Clock on the steady clock, with a plain sleep and one that a stop
 * request can end.
 */
#include "base/clock.h"

#include <condition_variable>
#include <mutex>

namespace skarveld {
namespace {

class RealClock final : public Clock {
public:
    Millis now() const override
    {
        return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
    }
    void sleep_for(Millis duration) override { precise_sleep(duration); }
    void sleep_unless_stopped(Millis duration, const std::stop_token& stop) override
    {
        // Nothing notifies but the stop, which the wait watches itself.
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        // The predicate stays false, so a spurious wake-up resumes the wait; only the time-out or
        // the stop ends it.
        stopped.wait_for(lock, stop, duration, [] { return false; });
    }
};

}  // namespace

Clock& real_clock()
{
    static RealClock clock;
    return clock;
}

}  // namespace skarveld
