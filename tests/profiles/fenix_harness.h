#pragma once
// A Fenix aircraft in a fresh profile world.
#include "profiles/fenix/fenix_profile.h"
#include "profiles/profile_states.h"
#include "support/input_cases.h"
#include "support/profile_harness.h"

namespace skarveld::test {

struct FenixHarness : ProfileHarness<loop_fenix, dispatchRoutinefenix> {
    FenixState& fenix() { return states.of<FenixState>(); }
};

}  // namespace skarveld::test
