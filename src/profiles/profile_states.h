#pragma once
// Every profile's own state, owned together by SimulatorState; a profile's
// code includes this to reach its member and reads no other.
#include "profiles/default/stock_state.h"
#include "profiles/fenix/fenix_state.h"
#include "profiles/flybywire/flybywire_state.h"
#include "profiles/inibuilds/inibuilds_state.h"

namespace skarveld {

struct ProfileStates {
    StockState stock;
    FlybywireState flybywire;
    FenixState fenix;
    InibuildsState inibuilds;
};

}  // namespace skarveld
