#pragma once
// The Fenix A320's profile, driven through the module, with the blank-display
// encoder and its value reconciliation: the aircraft moves its selectors one
// detent per event, so the panel's own value is reconciled with it after a
// knob comes to rest.
#include "profiles/common/profile.h"
#include "profiles/fenix/fenix_state.h"
#include "sim/aircraft_identification.h"
#include "sim/sim_message.h"

namespace skarveld {

extern const Profile fenix_profile;
using FenixFamily = FamilyOf<FenixState, kFenixProfile, fenix_profile>;

// The entry's hooks, as `Profile` describes them; the derivation runs
// process_fenix_efis, then process_fenix.
void fenix_init(ProfileContext& context);
void loop_fenix(ProfileContext& context);
void dispatchRoutinefenix(const SimMessage& message, ProfileContext& context);
void fenix_display(ProfileContext& context);

}  // namespace skarveld
