/*
 * Drives the profile used when no supported aircraft is known: its set-up, its message dispatch
 * and its loop. Most tests build decoded messages by hand and pass them to
 * dispatchRoutineunsupport, then compare the world's state and the two sinks; the aircraft string
 * goes through the real decoder first. Expected panel output is made by calling the same command
 * functions on a second sink, so the tests fix which commands are sent and in what order, not
 * their text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hardware/panel_commands.h"
#include "support/profile_world.h"
#include "profiles/unsupported/unsupported_profile.h"
#include "profiles/unsupported/unsupported_refresh.h"
#include "sim/message_builder.h"
#include "sim/module_contract.h"
#include "sim/registration_tables.h"
#include "support/in_process_double.h"

namespace skarveld {
namespace {

using test::ProfileWorld;
using test::RecordingSink;
using test::RecordingSim;

// Tests name an area, while the dispatch sees a request id; area_request makes the translation
// between them.
SimMessage client_data(std::uint32_t area, double value)
{
    SimMessage message;
    message.dwID = SimMessageKind::ClientData;
    message.dwRequestID = area_request(area);
    message.value = value;
    return message;
}

SimMessage event(SimMessageKind kind, std::uint32_t id)
{
    SimMessage message;
    message.dwID = kind;
    message.uEventID = id;
    return message;
}

// Built from the profile's own table, so comparing against it proves when and in what order the
// rows are sent; the content is checked only by the size and the fourth row further down.
std::vector<RecordingSim::Event> refresh_list()
{
    std::vector<RecordingSim::Event> events;
    for (const RefreshRow& row : kUnsupportedRefresh) {
        events.push_back({row.event, row.data});
    }
    return events;
}

TEST(UnsupportedProfile, SetUpSwitchesTheWindowsOffAndLightsEverySegment)
{
    ProfileWorld world;
    unsupport_init(world.context);

    RecordingSink expected;
    sendMSFSdefn(expected);
    labelsetting(expected, "0", "", "", "");
    sendheadingdisable(expected);
    sendspeeddisable(expected);
    sendaltdisable(expected);
    sendvsdisable(expected);
    sendALLon(expected);
    EXPECT_EQ(world.panel.commands, expected.commands);
}

// The sink is never cleared, so the expectation grows with it: nothing up to arrival 5, one list
// from 6 to 11, two at 12. The integer division arrival / 6 gives that count.
TEST(UnsupportedProfile, RefreshListGoesOutOnEverySixthFrameArea)
{
    ProfileWorld world;
    const std::vector<RecordingSim::Event> none;
    for (int arrival = 1; arrival <= 12; ++arrival) {
        dispatchRoutineunsupport(client_data(kFbwProbeArea, 1.0), world.context);
        std::vector<RecordingSim::Event> expected;
        for (int list = 0; list < arrival / 6; ++list) {
            const auto one = refresh_list();
            expected.insert(expected.end(), one.begin(), one.end());
        }
        EXPECT_EQ(world.sim.events, expected) << "after arrival " << arrival;
    }
    EXPECT_EQ(refresh_list().size(), 6u);
    EXPECT_EQ(refresh_list()[3], (RecordingSim::Event{345, ping_request_word})) << "the presence request";
    EXPECT_EQ(world.id.fbwlvar, 1);
}

// The presence answer is stored as an int: 12.9 is cut to 12, 1e300 stops at 2147483647 and NaN
// becomes 0. The Fenix probe is kept only as a flag, so 5000 gives 1 and 0 gives 0. The iniBuilds
// probe must leave its field at 0.
TEST(UnsupportedProfile, ModuleAreasItReads)
{
    struct Case {
        const char* id;
        std::uint32_t area;
        double value;
        int Brindlecove_PING;
        int atc_fnx_or_lvfr;
        int inibuilds_a320;
    };
    constexpr Case kCases[] = {
        {"presence-answer", kPingArea, static_cast<double>(ping), ping, 0, 0},
        {"presence-answer-truncated", kPingArea, 12.9, 12, 0, 0},
        {"presence-answer-huge", kPingArea, 1e300, 2147483647, 0, 0},
        {"presence-answer-nan", kPingArea, std::numeric_limits<double>::quiet_NaN(), 0, 0, 0},
        {"fenix-probe", kFenixProbeArea, 5000.0, 0, 1, 0},
        {"fenix-probe-zero", kFenixProbeArea, 0.0, 0, 0, 0},
        {"inibuilds-probe-not-read-here", kIniBuildsProbeArea, 250.0, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        ProfileWorld world;
        dispatchRoutineunsupport(client_data(c.area, c.value), world.context);
        EXPECT_EQ(world.module.Brindlecove_PING, c.Brindlecove_PING) << c.id;
        EXPECT_EQ(world.id.atc_fnx_or_lvfr, c.atc_fnx_or_lvfr) << c.id;
        EXPECT_EQ(world.id.inibuilds_a320, c.inibuilds_a320) << c.id;
        EXPECT_TRUE(world.sim.events.empty()) << c.id;
    }
}

TEST(UnsupportedProfile, ReadsTheAircraftStrings)
{
    ProfileWorld world;
    const test::Bytes bytes = test::string_data_message(kAtcModelDefinition, kAtcModelDefinition, "A330");
    SimMessage message;
    // Decoding has to succeed before the dispatch is worth checking, hence ASSERT: after a failure
    // the message would not hold the string.
    ASSERT_EQ(decode_sim_message(bytes.data(), bytes.size(), message), SimDecode::Ok);
    dispatchRoutineunsupport(message, world.context);
    EXPECT_EQ(world.id.acf, 2);
}

// The seeded fields all differ from their reset values, so each check shows a real change made by
// the quit.
TEST(UnsupportedProfile, QuitBlanksThePanelAndResetsTheConnectionState)
{
    ProfileWorld world;
    world.flags.MSFSON = 1;
    world.id.acf = 3;
    world.id.aircraft = kDefaultProfile;
    world.id.MSFS_started = 1;
    world.module.WASM_detection = 1;

    dispatchRoutineunsupport(event(SimMessageKind::Quit, 0), world.context);

    RecordingSink expected;
    // The commands are compared as a sequence, so this list has to follow the order in which the
    // quit sends them.
    for (auto send : {sendheadingdisable, sendspeeddisable, sendaltdisable, sendvsdisable, sendLCDOff, sendAP1Off,
                      sendAP2Off, sendLocOff, sendApprOff, sendExpdOff, sendATOff, resetall_FCU}) {
        send(expected);
    }
    EXPECT_EQ(world.panel.commands, expected.commands);
    EXPECT_EQ(world.flags.MSFSON, 0);
    EXPECT_EQ(world.id.acf, 0);
    EXPECT_EQ(world.id.aircraft, kUnsupportedProfile);
    EXPECT_EQ(world.id.MSFS_started, 0);
    EXPECT_EQ(world.module.WASM_detection, 0);
}

// The quit leaves MSFS_started at 0, which marks the next sim start as the first of a run. That
// start clears the aircraft and module state and sets the mark to 1; the second finds it set and
// leaves those fields alone. Both put the sentinels into old_output and clear NEW_FIRMWARE.
TEST(UnsupportedProfile, FirstSimStartAfterQuitStartsANewRunLaterOnesOnlyResendTheDisplay)
{
    ProfileWorld world;
    world.flags.MSFSON = 1;
    dispatchRoutineunsupport(event(SimMessageKind::Quit, 0), world.context);

    for (int start = 1; start <= 2; ++start) {
        // Seeded again in each round, since the first start has just cleared most of these fields.
        world.id.acf = 3;
        world.id.aircraft = kDefaultProfile;
        world.module.WASM_notfound_prompt = 1;
        world.module.Brindlecove_PING = ping;
        world.module.WASM_detection = 1;
        world.display.old_output.fill(0);
        world.feedback.NEW_FIRMWARE = 1;

        dispatchRoutineunsupport(event(SimMessageKind::Event, kSimStartEvent), world.context);

        const bool first = start == 1;
        EXPECT_EQ(world.id.acf, first ? 0 : 3) << "start " << start;
        EXPECT_EQ(world.id.aircraft, first ? kUnsupportedProfile : kDefaultProfile) << "start " << start;
        EXPECT_EQ(world.id.MSFS_started, 1) << "start " << start;
        EXPECT_EQ(world.module.WASM_notfound_prompt, first ? 0 : 1) << "start " << start;
        EXPECT_EQ(world.module.Brindlecove_PING, first ? 0 : ping) << "start " << start;
        EXPECT_EQ(world.module.WASM_detection, 1) << "start " << start << ": not this profile's business";
        EXPECT_EQ(world.display.old_output, kOutputSentinels) << "start " << start;
        EXPECT_EQ(world.feedback.NEW_FIRMWARE, 0) << "start " << start;
    }
}

TEST(UnsupportedProfile, OtherEventsAndTheFlightFileAreIgnored)
{
    ProfileWorld world;
    world.id.MSFS_started = 0;
    world.display.old_output.fill(0);
    // The file name message carries the id of the sim start event but another kind, so acting on
    // the id alone would be caught here.
    for (const SimMessage& message :
         {event(SimMessageKind::EventFilename, kSimStartEvent), event(SimMessageKind::Event, kLocLogicEvent),
          event(SimMessageKind::EventFrame, kFrameEvent)}) {
        dispatchRoutineunsupport(message, world.context);
    }
    EXPECT_EQ(world.id.MSFS_started, 0);
    EXPECT_EQ(world.display.old_output, OutputSlots{});
    EXPECT_TRUE(world.sim.events.empty());
    EXPECT_TRUE(world.panel.commands.empty());
}

// Without a simulator the loop still answers the panel, consumes every
// other code without effect, and calls nothing on the link.
TEST(UnsupportedProfile, LoopServesThePanelWithoutASimulator)
{
    ProfileWorld world;
    test::InProcessDouble sim{"simulator absent\n", world.clock};
    ASSERT_TRUE(world.link.attach(sim.api()));
    world.flags.hardwareconnected = 1;
    world.flags.hardwarecheckfail = 2;
    // Five messages for five passes: the knob value, the EFIS report, the presence answer, a build
    // date and a plain code. Each of the last four shows either in a field checked below or by
    // leaving the buffer empty.
    world.panel_sends("3,275;956;901;20241117;52;");

    for (int pass = 0; pass < 5; ++pass) {
        // The loop takes one message per pass, so the parser has to bring up the next one before
        // each call.
        process(world.parser, world.feedback);
        loop_unsupport(world.context);
    }

    EXPECT_STREQ(world.parser.inDataBuffer, "");
    EXPECT_EQ(world.options.EFIS_connected, 1);
    EXPECT_EQ(world.flags.hardwarecheckfail, 0);
    EXPECT_EQ(world.flags.builddate, 20241117);
    EXPECT_TRUE(world.sim.events.empty());
    EXPECT_TRUE(world.panel.commands.empty());
    EXPECT_TRUE(sim.inspect([](auto&, auto& recorder) { return recorder.lines().empty(); })) << "no SimConnect call";
    // Each pass pauses 1 ms, with or without a simulator.
    EXPECT_EQ(world.clock.total_slept(), Millis(5));
}

}  // namespace
}  // namespace skarveld
