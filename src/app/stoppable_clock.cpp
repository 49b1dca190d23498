#include "app/stoppable_clock.h"

#include <algorithm>

namespace skarveld {
namespace {

// How long a stop may go unnoticed.
constexpr Millis kSlice{50};

}  // namespace

void StoppableClock::sleep_for(Millis duration)
{
    while (duration > Millis(0) && !stop_.stop_requested()) {
        const Millis slice = std::min(duration, kSlice);
        clock_.sleep_for(slice);
        duration -= slice;
    }
}

}  // namespace skarveld
