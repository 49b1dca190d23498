#pragma once
// The iniBuilds aircraft's side synchronisation: the first officer's
// barometer, FD and LS follow the captain's.
#include <cstdint>

#include "hardware/value_feedback.h"
#include "profiles/common/profile_context.h"
#include "profiles/inibuilds/inibuilds_state.h"
#include "sim/sim_sink.h"

namespace skarveld {

// The panel's baro report as the iniBuilds baro data, hPa times 16: a report
// above 1500 is inHg times 100, anything else hPa.
std::uint32_t inibuilds_baro_data(float baro_value);

// The aircraft's barometer settings now, hPa.
BaroSides ini_baro_sides(const InibuildsState& inibuilds);

// Both barometers follow the panel's reported setting while that report
// stands (common/baro_report.h), the first officer's FD and LS the captain's.
void inibuilds_side_sync(const InibuildsState& inibuilds, ValueFeedback& feedback, SimSink& sim);

// The same over the profile's context, periodic and immediate alike.
void inibuilds_sync_sides(ProfileContext& context);

// The first officer's FD or LS set to the captain's state while they differ,
// on every call: the events are absolute, so a repeat does no harm.
void align_ini_fd(const InibuildsState& inibuilds, SimSink& sim);
void align_ini_ls(const InibuildsState& inibuilds, SimSink& sim);

}  // namespace skarveld
