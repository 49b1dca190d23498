#pragma once
// The default aircraft's profile: the simulator's own Airbus aircraft and the
// LVFR aircraft, driven through the simulator's variables and the module.
#include "profiles/common/profile.h"
#include "profiles/default/stock_state.h"
#include "sim/aircraft_identification.h"
#include "sim/sim_message.h"

namespace skarveld {

extern const Profile stock_profile;
using StockFamily = FamilyOf<StockState, kDefaultProfile, stock_profile>;

// The entry's hooks, as `Profile` describes them. The set-up sends the knob
// limits, the windows enabled and the labels; the derivation runs
// process_stock_EFIS, then process_stock.
void stock_init(ProfileContext& context);
void loop_stock(ProfileContext& context);
void dispatchRoutinestock(const SimMessage& message, ProfileContext& context);
void stock_display(ProfileContext& context);
// The side synchronisation, periodic and immediate alike.
void stock_side_sync(ProfileContext& context);

}  // namespace skarveld
