#pragma once
// An iniBuilds aircraft in a fresh profile world.
#include "profiles/inibuilds/inibuilds_profile.h"
#include "profiles/profile_states.h"
#include "support/input_cases.h"
#include "support/profile_harness.h"

namespace skarveld::test {

struct IniHarness : ProfileHarness<loop_INI, dispatchRoutineINI> {
    InibuildsState& ini() { return states.of<InibuildsState>(); }
};

// The two variants beside the A320 and A321.
inline void beluga(IniHarness& h)
{
    h.id.INI_BEL = 1;
}

inline void unnamed_variant(IniHarness& h)
{
    h.id.INI_RR = 1;
}

}  // namespace skarveld::test
