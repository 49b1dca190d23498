/*
 * Runs display_pass on a small tracing profile whose two functions each write one word to the
 * panel sink, so the recorded commands show which steps ran and in what order. The simulator sink
 * shows separately whether the ND reset event went out, and s_changed whether the change was used
 * up.
 */
#include "profiles/common/profile_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "support/profile_world.h"

namespace skarveld::test {
namespace {

// A profile that leaves a trace of each step of its pass in the panel sink.
const Profile kTracing{
    .display = [](ProfileContext& c) { c.panel.send("display"); },
    .encode = [](const Profile&, ProfileContext& c) { c.panel.send("encode"); },
    .nd_reset_event = 500,
};

// The reset needs s_changed 1, EFIS_connected 1 and efis_s_status 0. The change is used up even
// when one of the other two holds the event back, so it does not fire later.
TEST(DisplayPass, DerivationThenEncoderThenTheNdResetOnceAfterASettingChange)
{
    const struct {
        const char* id;
        int s_changed;
        int EFIS_connected;
        int efis_s_status;
        std::vector<RecordingSim::Event> events;
        int s_changed_after;
    } kCases[] = {
        {"setting-changed", 1, 1, 0, {{500, 1}}, 0},
        {"no-change", 0, 1, 0, {}, 0},
        {"changed-to-alternative", 1, 1, 1, {}, 0},
        {"changed-without-efis-panel", 1, 0, 0, {}, 0},
    };
    for (const auto& c : kCases) {
        ProfileWorld world;
        world.options.s_changed = c.s_changed;
        world.options.EFIS_connected = c.EFIS_connected;
        world.options.efis_s_status = c.efis_s_status;
        display_pass(kTracing, world.context);
        EXPECT_EQ(world.panel.commands, (std::vector<std::string>{"display", "encode"})) << c.id;
        EXPECT_EQ(world.sim.events, c.events) << c.id;
        EXPECT_EQ(world.options.s_changed, c.s_changed_after) << c.id;
    }
}

// Event number 0 stands for no ND function; s_changed then stays 1 instead of being cleared.
TEST(DisplayPass, AProfileWithoutNdFunctionLeavesTheSettingChangeAlone)
{
    Profile without_nd = kTracing;
    without_nd.nd_reset_event = 0;
    ProfileWorld world;
    world.options.s_changed = 1;
    world.options.EFIS_connected = 1;
    display_pass(without_nd, world.context);
    EXPECT_TRUE(world.sim.events.empty());
    EXPECT_EQ(world.options.s_changed, 1);
}

// Without a display function the whole pass is skipped, the reset included, although 500 is set
// and its conditions hold.
TEST(DisplayPass, NothingForAProfileWithoutDerivation)
{
    ProfileWorld world;
    world.options.s_changed = 1;
    world.options.EFIS_connected = 1;
    display_pass(Profile{.nd_reset_event = 500}, world.context);
    EXPECT_TRUE(world.panel.commands.empty());
    EXPECT_TRUE(world.sim.events.empty());
    EXPECT_EQ(world.options.s_changed, 1);
}

}  // namespace
}  // namespace skarveld::test
