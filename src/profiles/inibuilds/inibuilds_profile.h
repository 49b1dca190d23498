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

// The family as the family list names it: its profile number, its entry and
// its state.
struct InibuildsFamily {
    using State = InibuildsState;
    static constexpr int aircraft = kIniBuildsProfile;
    static constexpr const Profile* entry = &inibuilds_profile;
};

// Set-up sent to the panel each time the profile is selected.
void INI_init(ProfileContext& context);

// One pass: the panel's pending message, one pump into dispatchRoutineINI,
// the pause between passes.
void loop_INI(ProfileContext& context);

// The reaction to one panel input code; codes it does not know change nothing.
void ini_reaction(ProfileContext& context, int code);

// The profile's simulator message handler.
void dispatchRoutineINI(const SimMessage& message, ProfileContext& context);

// The display derivation over the profile's state: process_INI, then
// process_ini_efis.
void ini_display(ProfileContext& context);

}  // namespace skarveld
