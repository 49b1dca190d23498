#pragma once
// The default profile in a fresh profile world.
#include "profiles/default/stock_profile.h"
#include "support/profile_harness.h"

namespace skarveld::test {

struct StockHarness : ProfileHarness<loop_stock, dispatchRoutinestock> {
    StockState& stock() { return states.of<StockState>(); }
};

}  // namespace skarveld::test
