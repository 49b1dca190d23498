#pragma once
#include <string_view>

#include "simdouble/module.h"
#include "simdouble/simvars.h"

namespace skarveld::simdouble {

// The aircraft's answer to the simulator event `event_name` with its data
// word: stock events change simulation variables; the module's command
// events (the default Airbus's, the FlyByWire, the Fenix and the iniBuilds
// ones) change what the module operates, and the module's values change,
// only while it is installed. Events the aircraft does not know change
// nothing.
void apply_event(std::string_view event_name, sc::DWORD data, SimVars& vars, ModuleState& module);

}  // namespace skarveld::simdouble
