#pragma once
// The FlyByWire aircraft's profile: the A32NX and A380X, and the Headwind and
// Horizon Simulations aircraft built on them, driven through the module. It
// has two variants; this older one serves every aircraft of the profile but
// an A32NX whose installed build is a development build.
#include "profiles/common/profile.h"
#include "profiles/flybywire/flybywire_state.h"
#include "sim/aircraft_identification.h"
#include "sim/sim_message.h"

namespace skarveld {

extern const Profile flybywire_profile;
// The newer variant, for the A32NX development build.
extern const Profile flybywire_new_profile;

using FlybywireFamily = FamilyOf<FlybywireState, kFlyByWireProfile, flybywire_profile>;

// The entry's hooks, as `Profile` describes them; the set-up serves both
// variants, the derivation runs process_fbw_EFIS, then process_fbw.
void fbw_init(ProfileContext& context);
void loop_fbw(ProfileContext& context);
void dispatchRoutinefbw(const SimMessage& message, ProfileContext& context);
void fbw_display(ProfileContext& context);
// The reaction to one panel input code, which the newer variant's reactions
// reuse; codes it does not know change nothing.
void fbw_reaction(ProfileContext& context, int code);

// The newer variant's pass, message handler and derivation
// (process_fbw_EFIS_new, then process_fbw_new).
void loop_fbw_new(ProfileContext& context);
void dispatchRoutinefbw_new(const SimMessage& message, ProfileContext& context);
void fbw_new_display(ProfileContext& context);

}  // namespace skarveld
