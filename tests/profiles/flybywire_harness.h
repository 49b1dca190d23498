#pragma once
// A FlyByWire aircraft in a fresh profile world, and panel messages run
// through one of the profile's two passes as tables of cases.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/profile_states.h"
#include "support/profile_world.h"

namespace skarveld::test {

using Events = std::vector<RecordingSim::Event>;
using Writes = std::vector<RecordingSim::Write>;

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

// Panel messages handled one per pass, and what reached the simulator.
template <typename Harness>
struct InputCase {
    const char* id;
    void (*setup)(Harness&);
    std::initializer_list<std::string_view> messages;
    Events events;
    Writes writes = {};
};

template <typename Harness>
void run_case(const InputCase<Harness>& c)
{
    Harness h;
    c.setup(h);
    for (const std::string_view message : c.messages) {
        h.press(message);
    }
    EXPECT_EQ(h.sim.events, c.events) << c.id;
    EXPECT_EQ(h.sim.writes, c.writes) << c.id;
    EXPECT_TRUE(h.panel.commands.empty()) << c.id;
}

template <typename Harness>
void run_cases(std::initializer_list<InputCase<Harness>> cases)
{
    for (const InputCase<Harness>& c : cases) {
        run_case(c);
    }
}

// Set-ups the tables share.
template <typename Harness>
void nothing(Harness&)
{
}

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
