#pragma once
// A FlyByWire aircraft in a fresh profile world, for either of the
// profile's two passes.

#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "support/input_cases.h"
#include "support/profile_harness.h"

namespace skarveld::test {

// `Loop` and `Dispatch` are the variant's: loop_fbw and dispatchRoutinefbw,
// or the newer variant's.
template <void (*Loop)(ProfileContext&), void (*Dispatch)(const SimMessage&, ProfileContext&)>
struct FbwWorldOf : ProfileHarness<Loop, Dispatch> {
    FlybywireState& fbw() { return this->states.template of<FlybywireState>(); }
};

using FbwHarness = FbwWorldOf<loop_fbw, dispatchRoutinefbw>;
using FbwNewHarness = FbwWorldOf<loop_fbw_new, dispatchRoutinefbw_new>;

}  // namespace skarveld::test
