#pragma once
// The default aircraft's profile: the simulator's own Airbus aircraft and the
// LVFR aircraft, driven through the simulator's variables and the module.
#include "profiles/common/profile.h"
#include "profiles/default/stock_state.h"
#include "sim/aircraft_identification.h"
#include "sim/sim_message.h"

namespace skarveld {

extern const Profile stock_profile;

// The family as the family list names it: its profile number, its entry and
// its state.
struct StockFamily {
    using State = StockState;
    static constexpr int aircraft = kDefaultProfile;
    static constexpr const Profile* entry = &stock_profile;
};

// Set-up sent to the panel each time the profile is selected: knob limits,
// windows enabled, labels.
void stock_init(ProfileContext& context);

// One pass: the panel's pending message, one pump of the simulator link,
// the pause between passes.
void loop_stock(ProfileContext& context);

// The profile's reaction to one panel input code; codes it does not know
// change nothing.
void stock_reaction(ProfileContext& context, int code);

// The profile's simulator message handler.
void dispatchRoutinestock(const SimMessage& message, ProfileContext& context);

// The display derivation over the profile's state.
void stock_display(ProfileContext& context);

// The side synchronisation, periodic and immediate alike.
void stock_side_sync(ProfileContext& context);

}  // namespace skarveld
