#pragma once
#include <span>

#include "simdouble/reactions.h"

namespace skarveld::simdouble {

// The iniBuilds A320 family's cockpit (the A320, the A321 and the Beluga XL)
// as the module operates it: set events carry the window's new value, the
// increment events move a dashed window by one unit, the buttons toggle
// their lamps.
std::span<const Reaction> inibuilds_reactions();

}  // namespace skarveld::simdouble
