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

// The family as the family list names it: its profile number, its entry and
// its state.
struct FenixFamily {
    using State = FenixState;
    static constexpr int aircraft = kFenixProfile;
    static constexpr const Profile* entry = &fenix_profile;
};

// Set-up sent to the panel each time the profile is selected.
void fenix_init(ProfileContext& context);

// One pass: the panel's pending message, one pump into dispatchRoutinefenix,
// the pause between passes.
void loop_fenix(ProfileContext& context);

// The reaction to one panel input code; codes it does not know change nothing.
void fenix_reaction(ProfileContext& context, int code);

// The profile's simulator message handler.
void dispatchRoutinefenix(const SimMessage& message, ProfileContext& context);

// The display derivation over the profile's state: process_fenix_efis, then
// process_fenix.
void fenix_display(ProfileContext& context);

}  // namespace skarveld
