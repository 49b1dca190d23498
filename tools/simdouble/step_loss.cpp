/*
 * Picks the lost steps by a running count instead of by chance: with `every` at 3, the 3rd, 6th
 * and 9th step are lost.
 */
#include "simdouble/step_loss.h"

#include "simdouble/fenix_cockpit.h"

namespace skarveld::simdouble {

bool lose_step(StepLoss& loss, std::string_view event_name)
{
    // Zero has to leave here, before the modulo below divides by it.
    if (loss.every == 0 || !is_fenix_step(event_name)) {
        return false;
    }
    ++loss.counted;
    return loss.counted % loss.every == 0;
}

}  // namespace skarveld::simdouble
