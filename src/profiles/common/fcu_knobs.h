#pragma once
// FCU knob reactions that profiles setting the aircraft's autopilot
// variables directly share.
#include <cstdint>

#include "profiles/common/profile_context.h"

namespace skarveld {

// The altitude knob turned up or down. Newer firmware's value is written as it
// came; with older firmware the altitude the panel shows steps by 1000 feet
// when `increment` is 1000 and by 100 otherwise, within 100 to 49000 feet.
void altitude_knob(ProfileContext& context, int code, int increment);

// One turn of the altitude knob from `from`: 1000 feet when `thousands`,
// else 100, within 100 to 49000 feet.
float stepped_altitude(float from, int code, bool thousands);

// The V/S knob pushed levels off with `level_off`, pulled holds the
// vertical speed with `hold`; either way the encoder sends the vertical speed
// and flight path angle windows again at once.
void vs_knob_pushed_or_pulled(ProfileContext& context, int code, std::uint32_t level_off, std::uint32_t hold);

}  // namespace skarveld
