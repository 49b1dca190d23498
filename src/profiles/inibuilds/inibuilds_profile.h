#pragma once
// The iniBuilds A320 family's profile, driven through the module: the A320
// and A321, and the two variants identification marks (the Beluga XL,
// INI_BEL, and an aircraft without a model string, INI_RR). The module
// offers absolute set events, so knob steps send whole values.
#include "profiles/common/profile.h"
#include "profiles/inibuilds/inibuilds_state.h"
#include "sim/aircraft_identification.h"
#include "sim/sim_message.h"

namespace skarveld {

extern const Profile inibuilds_profile;
using InibuildsFamily = FamilyOf<InibuildsState, kIniBuildsProfile, inibuilds_profile>;

// The entry's hooks, as `Profile` describes them; the derivation runs
// process_INI, then process_ini_efis.
void INI_init(ProfileContext& context);
void loop_INI(ProfileContext& context);
void dispatchRoutineINI(const SimMessage& message, ProfileContext& context);
void ini_display(ProfileContext& context);

}  // namespace skarveld
