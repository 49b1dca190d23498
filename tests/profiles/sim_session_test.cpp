// The simulator's quit and its flight starts, through the intake of every
// family that takes in values: each must reach the rules all profiles share.
#include <gtest/gtest.h>

#include <string>

#include "hardware/panel_commands.h"
#include "profiles/default/stock_profile.h"
#include "profiles/fenix/fenix_profile.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "profiles/inibuilds/inibuilds_profile.h"
#include "sim/message_builder.h"
#include "sim/module_contract.h"
#include "sim/registration_tables.h"
#include "sim/sim_message.h"
#include "support/profile_world.h"

namespace skarveld::test {
namespace {

using Dispatch = void (*)(const SimMessage&, ProfileContext&);

struct Family {
    const char* id;
    Dispatch dispatch;
    int aircraft;
    bool flight_file_starts;  // the loaded flight file is a start too
};

constexpr Family kFamilies[] = {
    {"default", dispatchRoutinestock, kDefaultProfile, true},
    {"flybywire", dispatchRoutinefbw, kFlyByWireProfile, false},
    {"flybywire-development", dispatchRoutinefbw_new, kFlyByWireProfile, false},
    {"fenix", dispatchRoutinefenix, kFenixProfile, false},
    {"inibuilds", dispatchRoutineINI, kIniBuildsProfile, false},
};

struct FamilyWorld : ProfileWorld {
    explicit FamilyWorld(const Family& f) : family(f)
    {
        flags.MSFSON = 1;
        id.MSFS_started = 1;
        aircraft_known();
    }
    void deliver(const Bytes& bytes)
    {
        SimMessage message;
        ASSERT_EQ(decode_sim_message(bytes.data(), bytes.size(), message), SimDecode::Ok) << family.id;
        family.dispatch(message, context);
    }
    void aircraft_known()
    {
        id.acf = 3;
        id.aircraft = family.aircraft;
    }
    // What a flight start resets, as a flight in progress leaves it.
    void flight_in_progress()
    {
        flags.setup_requested = 0;
        module.WASM_detection = 0;
        module.WASM_notfound_prompt = 1;
        module.Brindlecove_PING = ping;
        display.old_output = display.output;
        display.old_blankLCDoutput = display.blankLCDoutput;
        display.old_output_EFIS = display.output_EFIS;
        feedback.NEW_FIRMWARE = 1;
    }
    bool display_resent() const
    {
        return display.old_output == kOutputSentinels && display.old_blankLCDoutput == kBlankSentinels &&
               display.old_output_EFIS == kEfisSentinels && feedback.NEW_FIRMWARE == 0;
    }

    const Family& family;
};

TEST(SimSession, QuitBlanksThePanelAndResetsTheConnectionInEveryFamily)
{
    RecordingSink blanking;
    sendSimulatorQuitSequence(blanking);
    for (const Family& f : kFamilies) {
        FamilyWorld w(f);
        w.module.WASM_detection = 1;
        w.deliver(quit_message());
        EXPECT_EQ(w.panel.commands, blanking.commands) << f.id;
        EXPECT_EQ(w.flags.MSFSON, 0) << f.id;
        EXPECT_EQ(w.module.WASM_detection, 0) << f.id;
        EXPECT_EQ(w.id.acf, 0) << f.id;
        EXPECT_EQ(w.id.aircraft, kUnsupportedProfile) << f.id;
        EXPECT_EQ(w.id.MSFS_started, 0) << f.id;
        EXPECT_TRUE(w.sim.events.empty()) << f.id;
    }
}

// The first start after a quit begins a new simulator run: identification,
// the missing-module prompt and the presence answer start over. Every start
// sets the profile up again and resends the whole display.
TEST(SimSession, EveryFamilyStartsTheRunOverOnceAndEveryFlightAgain)
{
    for (const Family& f : kFamilies) {
        FamilyWorld w(f);
        w.deliver(quit_message());
        for (const bool first : {true, false}) {
            const std::string start = std::string(f.id) + (first ? " first start" : " later start");
            w.aircraft_known();
            w.flight_in_progress();
            w.deliver(event_message(kSimStartEvent));
            EXPECT_EQ(w.id.MSFS_started, 1) << start;
            EXPECT_EQ(w.id.acf, first ? 0 : 3) << start;
            EXPECT_EQ(w.id.aircraft, first ? kUnsupportedProfile : f.aircraft) << start;
            EXPECT_EQ(w.module.WASM_notfound_prompt, first ? 0 : 1) << start;
            EXPECT_EQ(w.module.Brindlecove_PING, first ? 0 : ping) << start;
            EXPECT_EQ(w.flags.setup_requested, 1) << start;
            EXPECT_EQ(w.module.WASM_detection, 1) << start;
            EXPECT_TRUE(w.display_resent()) << start;
        }
    }
}

// The loaded flight file is a start for the default aircraft only; the
// add-on profiles wait for their SimStart.
TEST(SimSession, TheFlightFileStartsOnlyTheDefaultAircraft)
{
    for (const Family& f : kFamilies) {
        FamilyWorld w(f);
        w.flight_in_progress();
        w.deliver(filename_message(kSimStartEvent));
        EXPECT_EQ(w.display_resent(), f.flight_file_starts) << f.id;
        EXPECT_EQ(w.module.WASM_detection, f.flight_file_starts ? 1 : 0) << f.id;
        EXPECT_TRUE(w.sim.events.empty()) << f.id;
    }
}

}  // namespace
}  // namespace skarveld::test
