#pragma once
// A FlyByWire aircraft in a fresh profile world, for either of the
// profile's two passes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "support/input_cases.h"
#include "support/profile_world.h"

namespace skarveld::test {

// `Loop` is the variant's pass: loop_fbw or loop_fbw_new.
template <void (*Loop)(ProfileContext&)>
struct FbwWorldOf : ProfileWorld {
    FlybywireState& fbw() { return states.flybywire; }

    // One panel message (without its ';'), handled by one pass of the loop.
    void press(std::string_view message)
    {
        flags.hardwareconnected = 1;
        panel_sends(std::string(message) + ";");
        Loop(context);
    }
};

using FbwHarness = FbwWorldOf<loop_fbw>;
using FbwNewHarness = FbwWorldOf<loop_fbw_new>;

// Set-ups the tables share.
template <typename Harness>
void captain(Harness& h)
{
    h.options.efis_c_status = 1;
}

template <typename Harness>
void first_officer(Harness& h)
{
    h.options.efis_c_status = 2;
}

}  // namespace skarveld::test
