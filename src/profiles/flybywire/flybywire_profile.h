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

// The family as the family list names it: its profile number, its entry and
// its state.
struct FlybywireFamily {
    using State = FlybywireState;
    static constexpr int aircraft = kFlyByWireProfile;
    static constexpr const Profile* entry = &flybywire_profile;
};

// Set-up sent to the panel each time the profile is selected (both variants).
void fbw_init(ProfileContext& context);

// One pass: the panel's pending message, one pump into dispatchRoutinefbw,
// the pause between passes.
void loop_fbw(ProfileContext& context);

// The reaction to one panel input code; codes it does not know change nothing.
void fbw_reaction(ProfileContext& context, int code);

// The profile's simulator message handler.
void dispatchRoutinefbw(const SimMessage& message, ProfileContext& context);

// The display derivation over the profile's state: process_fbw_EFIS, then
// process_fbw.
void fbw_display(ProfileContext& context);

// The newer variant's pass, reaction, message handler and derivation
// (process_fbw_EFIS_new, then process_fbw_new); its set-up is fbw_init.
void loop_fbw_new(ProfileContext& context);
void fbw_new_reaction(ProfileContext& context, int code);
void dispatchRoutinefbw_new(const SimMessage& message, ProfileContext& context);
void fbw_new_display(ProfileContext& context);

}  // namespace skarveld
