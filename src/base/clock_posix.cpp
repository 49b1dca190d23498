/*
 * Sleeps through the standard library, which blocks for at least the given time.
 */
#include <thread>

#include "base/clock.h"

namespace skarveld {

void precise_sleep(Millis duration)
{
    std::this_thread::sleep_for(duration);
}

}  // namespace skarveld
