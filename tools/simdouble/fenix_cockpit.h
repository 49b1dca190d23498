#pragma once
#include <span>
#include <string_view>

#include "simdouble/reactions.h"

namespace skarveld::simdouble {

// The Fenix A320's cockpit as the module operates it: its knobs move one
// detent per step event, or the signed number of detents an update event
// carries; its buttons toggle their lamps.
std::span<const Reaction> fenix_reactions();

// Whether `event_name` is a step: it moves a Fenix window by one fixed
// detent. Steps are the events the aircraft may lose.
bool is_fenix_step(std::string_view event_name);

}  // namespace skarveld::simdouble
