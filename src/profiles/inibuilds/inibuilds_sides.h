#pragma once
// The iniBuilds aircraft's side synchronisation: the first officer's
// barometer, FD and LS follow the captain's.
#include <cstdint>

#include "profiles/common/profile_context.h"
#include "profiles/inibuilds/inibuilds_state.h"
#include "sim/sim_sink.h"

namespace skarveld {

// The panel's baro report as the iniBuilds baro data, hPa times 16: a report
// above 1500 is inHg times 100, anything else hPa.
std::uint32_t inibuilds_baro_data(float baro_value);

void inibuilds_side_sync(const InibuildsState& inibuilds, float baro_value, SimSink& sim);

// The same over the profile's context, periodic and immediate alike.
void inibuilds_sync_sides(ProfileContext& context);

}  // namespace skarveld
