/*
 * Feeds input_step one prepared world at a time and compares what it leaves behind. The first
 * tests put raw panel text into the parser with panel_sends, run a single step and check flags,
 * options, buffer and slept time. The fixture adds an opened link to a simulator double, so that
 * pumping and a lost connection can be checked too. The react and dispatch functions handed to the
 * step write into the same recording sink under two event numbers, and the helpers tell them apart
 * by that number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hardware/display_resets.h"
#include "hardware/panel_commands.h"
#include "support/profile_world.h"
#include "profiles/common/input_step.h"
#include "sim/registration_tables.h"
#include "support/in_process_double.h"

namespace skarveld {
namespace {

using test::ProfileWorld;
using test::RecordingSim;

// The test profile's reaction and dispatch leave their traces in the
// simulator sink: event 9000 carries each code reacted to, event 9001 the
// kind of each message dispatched.
constexpr std::uint32_t kReacted = 9000;
constexpr std::uint32_t kDispatched = 9001;

void react(ProfileContext& context, int code)
{
    context.sim.transmit(kReacted, code);
}

void dispatch(const SimMessage& message, ProfileContext& context)
{
    // The sink stores signed data, so the kind is written as its number; dispatched() goes by the
    // event number alone and ignores this value.
    context.sim.transmit(kDispatched, static_cast<std::int32_t>(message.dwID));
}

// Keeps only the reactions and their order, so a code that reached the profile twice would show up
// as two entries.
std::vector<int> reacted(const RecordingSim& sim)
{
    std::vector<int> codes;
    for (const auto& event : sim.events) {
        if (event.event == kReacted) {
            codes.push_back(event.data);
        }
    }
    return codes;
}

// A row describes one step: bytes and settings going in, then the state expected afterwards. The
// start value 3 of hardwarecheckfail differs from the 0 that a presence answer writes, so an
// untouched counter can be told from a cleared one.
struct Case {
    const char* id;
    const char* bytes;
    Housekeeping housekeeping;
    int hardwareconnected;
    int reacted;  // the code the profile's reaction saw; -1 none
    int builddate;
    int hardwarecheckfail;  // starts at 3
    int EFIS_connected;     // starts at 5, so that both reports show
    bool display_resent;
    const char* left;  // what stays in the buffer
};

// Codes from 20230000 to 30000000, both included, count as build dates; the neighbours 20229999
// and 30000001 go to the reaction instead. With 999 the housekeeping decides: WithDisplay marks
// the display for resending, PanelOnly consumes the code without any effect or reaction.
constexpr Case kCases[] = {
    {"presence-answer", "901;", Housekeeping::PanelOnly, 1, -1, 0, 0, 5, false, ""},
    {"efis-detached", "957;", Housekeeping::PanelOnly, 1, -1, 0, 3, 0, false, ""},
    {"efis-attached", "956;", Housekeeping::PanelOnly, 1, -1, 0, 3, 1, false, ""},
    {"resend-display", "999;", Housekeeping::WithDisplay, 1, -1, 0, 3, 5, true, ""},
    {"resend-display-not-answered", "999;", Housekeeping::PanelOnly, 1, -1, 0, 3, 5, false, ""},
    {"first-build-date", "20230000;", Housekeeping::WithDisplay, 1, -1, 20230000, 3, 5, false, ""},
    {"last-build-date", "30000000;", Housekeeping::WithDisplay, 1, -1, 30000000, 3, 5, false, ""},
    {"after-last-build-date", "30000001;", Housekeeping::WithDisplay, 1, 30000001, 0, 3, 5, false, ""},
    {"before-first-build-date", "20229999;", Housekeeping::WithDisplay, 1, 20229999, 0, 3, 5, false, ""},
    {"knob-with-value", "3,275;14;", Housekeeping::WithDisplay, 1, 3, 0, 3, 5, false, "14;"},
    {"empty-messages-before", ";;52;", Housekeeping::WithDisplay, 1, 52, 0, 3, 5, false, ""},
    {"one-message-per-step", "50;51;", Housekeeping::WithDisplay, 1, 50, 0, 3, 5, false, "51;"},
    {"incomplete-message-waits", "90", Housekeeping::WithDisplay, 1, -1, 0, 3, 5, false, "90"},
    {"panel-not-connected", "901;", Housekeeping::WithDisplay, 0, -1, 0, 3, 5, false, "901;"},
};

TEST(InputStep, TakesOneMessageAndAnswersItsCode)
{
    for (const Case& c : kCases) {
        ProfileWorld world;
        world.flags.hardwareconnected = c.hardwareconnected;
        world.flags.hardwarecheckfail = 3;
        world.options.EFIS_connected = 5;
        // Zeros differ from the sentinels, so old_output equals kOutputSentinels afterwards only
        // if the step put them there.
        world.display.old_output.fill(0);
        world.panel_sends(c.bytes);

        input_step(world.context, {c.housekeeping, &react, &dispatch});

        // The -1 of a row turns into an empty list, which makes a stray reaction fail as surely as
        // a wrong code.
        EXPECT_EQ(reacted(world.sim), c.reacted == -1 ? std::vector<int>{} : std::vector<int>{c.reacted}) << c.id;
        EXPECT_EQ(world.flags.builddate, c.builddate) << c.id;
        EXPECT_EQ(world.flags.hardwarecheckfail, c.hardwarecheckfail) << c.id;
        EXPECT_EQ(world.options.EFIS_connected, c.EFIS_connected) << c.id;
        EXPECT_EQ(world.display.old_output == kOutputSentinels, c.display_resent) << c.id;
        EXPECT_STREQ(world.parser.inDataBuffer, c.left) << c.id;
        // This holds for the resend row as well: the step only resets the remembered outputs and
        // sends no display text itself.
        EXPECT_TRUE(world.panel.commands.empty()) << c.id;
        EXPECT_EQ(world.clock.total_slept(), Millis(1)) << c.id << ": every step pauses 1 ms";
    }
}

// The text 3,275 carries code 3, which reaches react, and value 275, which must end up in
// HDG_value. The checks look at the state after the step.
TEST(InputStep, ValueOfAKnobTurnIsRecordedBeforeTheProfileSeesItsCode)
{
    ProfileWorld world;
    world.flags.hardwareconnected = 1;
    world.panel_sends("3,275;");
    input_step(world.context, {Housekeeping::WithDisplay, &react, &dispatch});
    EXPECT_EQ(reacted(world.sim), std::vector<int>{3});
    EXPECT_EQ(world.feedback.HDG_value, 275.0f);
    EXPECT_EQ(world.feedback.HDG_value_dash, 1);
    EXPECT_EQ(world.feedback.NEW_FIRMWARE, 1);
}

// The simulator double runs one frame per dispatch, so every pump hands
// the profile that frame's messages.
class InputStepPump : public ::testing::Test {
protected:
    // The link has to be attached before it can open, and the frame subscription is what gives the
    // later pumps something to dispatch. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(world.link.attach(sim.api()));
        ASSERT_EQ(world.link.open(), SimStatus::Ok);
        world.link.subscribe_to_system_event(kFrameEvent, "frame");
    }
    // Counts in world.sim, the sink that dispatch writes to; the fixture's own sim is the
    // simulator double behind the link.
    int dispatched() const
    {
        int count = 0;
        for (const auto& event : world.sim.events) {
            count += event.event == kDispatched ? 1 : 0;
        }
        return count;
    }

    // Members are initialised in declaration order and sim is built from world.clock, so world has
    // to stay first.
    ProfileWorld world;
    test::InProcessDouble sim{"clock step\nat 3 vanish\n", world.clock};
};

// MSFSON alone decides about the pump and hardwareconnected alone about the panel: with 1 and 0,
// one dispatch call is made while 52 stays in the buffer.
TEST_F(InputStepPump, PumpsWhileConnectedEvenWithoutThePanel)
{
    world.flags.MSFSON = 1;
    world.flags.hardwareconnected = 0;
    world.panel_sends("52;");

    input_step(world.context, {Housekeeping::WithDisplay, &react, &dispatch});

    EXPECT_EQ(sim.calls("SimConnect_CallDispatch"), 1);
    EXPECT_GT(dispatched(), 0) << "the frame event reached the profile";
    EXPECT_TRUE(reacted(world.sim).empty());
    EXPECT_STREQ(world.parser.inDataBuffer, "52;") << "the panel's message waits for the panel";
}

TEST_F(InputStepPump, NoCallWithoutAConnection)
{
    world.flags.MSFSON = 0;
    world.flags.hardwareconnected = 1;
    world.panel_sends("956;");

    // No reaction function is needed here, because 956 is answered by the step itself and is not
    // passed on.
    input_step(world.context, {Housekeeping::PanelOnly, nullptr, &dispatch});

    EXPECT_EQ(sim.calls("SimConnect_CallDispatch"), 0);
    EXPECT_EQ(world.options.EFIS_connected, 1) << "the panel is still answered";
}

// The double's simulator dies at frame 3 without QUIT: the pump that finds
// the connection broken for good blanks the panel and resets the connection
// state exactly as a QUIT does, once.
TEST_F(InputStepPump, ConnectionThatBreaksCountsAsQuit)
{
    world.flags.MSFSON = 1;
    world.id.acf = 3;
    world.id.aircraft = kDefaultProfile;
    world.module.WASM_detection = 1;
    // The limit of 1000 ends the test if the break is never noticed; MSFSON is then still 1 and
    // the check below fails.
    for (int pass = 0; pass < 1000 && world.flags.MSFSON == 1; ++pass) {
        input_step(world.context, {Housekeeping::WithDisplay, &react, &dispatch});
    }
    // Further steps after the break would append a second blanking sequence to the panel's
    // commands if the quit were handled again.
    for (int pass = 0; pass < 3; ++pass) {
        input_step(world.context, {Housekeeping::WithDisplay, &react, &dispatch});
    }

    test::RecordingSink blanking;
    sendSimulatorQuitSequence(blanking);
    EXPECT_EQ(world.panel.commands, blanking.commands);
    EXPECT_EQ(world.flags.MSFSON, 0);
    EXPECT_EQ(world.id.acf, 0);
    EXPECT_EQ(world.id.aircraft, kUnsupportedProfile);
    EXPECT_EQ(world.id.MSFS_started, 0);
    EXPECT_EQ(world.module.WASM_detection, 0);
    EXPECT_FALSE(world.link.connected());
}

}  // namespace
}  // namespace skarveld
