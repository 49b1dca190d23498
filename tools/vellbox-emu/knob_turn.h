#pragma once
#include <string>

#include "panel_identity.h"
#include "panel_state.h"

namespace skarveld::emu {

enum class Knob { heading, speed, altitude, vertical, baro };

// Turns a knob one step (direction +1 clockwise, -1 counter-clockwise) and
// returns the message the panel sends. In value mode the panel computes the
// window's new value within the knob limits, shows it and sends it with the
// code ("3,276;"); in step mode it sends the code alone ("3;") and leaves the
// window to the host.
std::string turn_knob(PanelState& state, Knob knob, int direction, KnobMode mode);

}  // namespace skarveld::emu
