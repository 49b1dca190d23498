#pragma once
// Panel messages run through a profile's pass as tables of cases: what
// reached the simulator, and that nothing went to the panel. A harness is a
// profile world with `press(message)`, one pass per message.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "support/recording_sim.h"

namespace skarveld::test {

using Events = std::vector<RecordingSim::Event>;
using Writes = std::vector<RecordingSim::Write>;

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

// A case that needs no set-up.
template <typename Harness>
void nothing(Harness&)
{
}

}  // namespace skarveld::test
