/*
 * Checks how a FlybywireState becomes FCU and EFIS display slots, which events bring two sides
 * back in step, and which set-up commands the panel receives. The single-pass table tests run
 * process_fbw or process_fbw_EFIS on slots pre-filled with a marker value, then compare the slots,
 * the events recorded by RecordingSim and the latches left in the state. Two tests carry slots or
 * state from pass to pass, because the TRK-FPA hand-over and the event latches depend on what the
 * previous pass left behind. The last two go through ProfileWorld and call the profile's own
 * entries, fbw_display and fbw_init.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profiles/flybywire/flybywire_display.h"
#include "profiles/flybywire/flybywire_profile.h"
#include "sim/checked_ids.h"
#include "support/profile_world.h"

namespace skarveld::test {
namespace {

using Event = RecordingSim::Event;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Expected where a value is too large for an int slot: the conversion saturates instead of
// wrapping, as with an altitude of 1e30 or an infinite hPa value.
constexpr int kIntMax = std::numeric_limits<int>::max();

// What every slot held from an earlier pass: a value no rule writes, so an
// expected kEarlier means the slot was kept.
constexpr int kEarlier = 7;

constexpr FbwAircraft kA320{.FBW_320 = 1};
constexpr FbwAircraft kA380{.FBW_380 = 1};
constexpr FbwAircraft kOther{};  // a FlyByWire-based aircraft outside the A320 family

// The toggle carries no wanted state, so the cases expect it with value 0 and tell the outcomes
// apart by how often it is sent.
constexpr std::uint32_t kFdToggle = event_id(322, "TOGGLE_FLIGHT_DIRECTOR");
constexpr std::uint32_t kLs2 = event_id(327, "Halcyonwerk-lvar_access.LS2");
constexpr std::uint32_t kA380LsSync = event_id(644, "Brindlecove-lvar_access.EVENT_FBW_380_LS_SYNC");
constexpr std::uint32_t kVv2 = event_id(627, "Brindlecove-lvar_access.EVENT_FBW_VV2");

OutputSlots earlier_output()
{
    OutputSlots output;
    output.fill(kEarlier);
    return output;
}

EfisSlots earlier_efis()
{
    EfisSlots efis;
    efis.fill(kEarlier);
    return efis;
}

// ---- FCU slots ----

struct SlotValue {
    // Rows with fewer than three expectations leave the rest at this default. Zero could not mark
    // an unused entry, because it is a valid array index.
    int slot = -1;  // -1: unused
    int value = 0;
};

// One pass of process_fbw. State members a row leaves out take their defaults, and slots it does
// not list go unchecked, so a row pins down just the rule it is named after. The aircraft comes
// last so that A320 rows can omit it.
struct FcuCase {
    const char* id;
    FlybywireState fbw;
    std::array<SlotValue, 3> expected;
    FbwAircraft aircraft = kA320;
};

using namespace out_slot;

// Range checks look at the value before rounding: 99.5 would round to 100 knots but is blank.
// Halves round away from zero, so -1500.5 gives -1501. Scaled values are rounded from a float
// product: 0.775f is slightly below 0.775, and times 100 in float it becomes exactly 77.5 and so
// 78, whereas a double product would stay just below 77.5 and give 77. Blank is written as 0,
// while a kept slot still reads kEarlier.
constexpr FcuCase kFcuCases[] = {
    // Knots from 100, Mach below 1, anything else blank.
    {"speed-250.4", {.SPD_FBW = 250.4f}, {{{speed, 250}, {mach, 0}}}},
    {"speed-999.4", {.SPD_FBW = 999.4f}, {{{speed, 999}, {mach, 0}}}},
    {"speed-1000-blank", {.SPD_FBW = 1000.0f}, {{{speed, 0}, {mach, 0}}}},
    {"speed-100", {.SPD_FBW = 100.0f}, {{{speed, 100}, {mach, 0}}}},
    {"mach-0.78", {.SPD_FBW = 0.78f}, {{{speed, 0}, {mach, 78}}}},
    {"mach-0.775-float-product", {.SPD_FBW = 0.775f}, {{{mach, 78}}}},
    {"speed-99.5-blank", {.SPD_FBW = 99.5f}, {{{speed, 0}, {mach, 0}}}},
    {"speed-1.0-blank", {.SPD_FBW = 1.0f}, {{{speed, 0}, {mach, 0}}}},
    {"speed-dashed-blank", {.SPD_FBW = -1.0f}, {{{speed, 0}, {mach, 0}}}},
    {"speed-nan-blank", {.SPD_FBW = kNaN}, {{{speed, 0}, {mach, 0}}}},
    {"speed-infinite-blank", {.SPD_FBW = kInf}, {{{speed, 0}, {mach, 0}}}},
    // The unit changes only when the speed value agrees with the Mach flag.
    {"knots-agree", {.SPD_FBW = 250.0f, .ISINMACH_FBW = 0}, {{{is_mach, 0}}}},
    {"dashed-in-knots", {.SPD_FBW = -1.0f, .ISINMACH_FBW = 0}, {{{is_mach, 0}}}},
    {"mach-agree", {.SPD_FBW = 0.78f, .ISINMACH_FBW = 1}, {{{is_mach, 1}}}},
    {"mach-flag-2-agree", {.SPD_FBW = 0.78f, .ISINMACH_FBW = 2}, {{{is_mach, 1}}}},
    {"dashed-in-mach", {.SPD_FBW = -1.0f, .ISINMACH_FBW = 1}, {{{is_mach, 1}, {speed, 0}, {mach, 0}}}},
    {"mach-flag-first-keeps", {.SPD_FBW = 250.0f, .ISINMACH_FBW = 1}, {{{is_mach, kEarlier}, {speed, 250}}}},
    {"knots-flag-first-keeps", {.SPD_FBW = 0.78f, .ISINMACH_FBW = 0}, {{{is_mach, kEarlier}, {mach, 78}}}},
    {"knots-below-100-keeps", {.SPD_FBW = 50.0f, .ISINMACH_FBW = 0}, {{{is_mach, kEarlier}}}},
    {"negative-not-dashed-keeps", {.SPD_FBW = -0.5f, .ISINMACH_FBW = 0}, {{{is_mach, kEarlier}}}},
    {"nan-in-knots-keeps", {.SPD_FBW = kNaN, .ISINMACH_FBW = 0}, {{{is_mach, kEarlier}}}},
    {"nan-in-mach-keeps", {.SPD_FBW = kNaN, .ISINMACH_FBW = 1}, {{{is_mach, kEarlier}}}},
    // Heading and altitude without range checks.
    {"heading-dashed", {.HDG_FBW = -1.0f}, {{{heading, -1}}}},
    {"heading-359.5", {.HDG_FBW = 359.5f}, {{{heading, 360}}}},
    {"heading-nan", {.HDG_FBW = kNaN}, {{{heading, 0}}}},
    {"altitude-half-away", {.ALT_FBW = 10000.5f}, {{{altitude, 10001}}}},
    {"altitude-huge", {.ALT_FBW = 1e30f}, {{{altitude, kIntMax}}}},
    // Vertical speed and angle outside the windows' range keep the last value.
    {"vs-negative-half", {.VS_FBW = -1500.5f}, {{{vertical_speed, -1501}}}},
    {"vs-9900", {.VS_FBW = 9900.0f}, {{{vertical_speed, 9900}}}},
    {"vs-12000-keeps", {.VS_FBW = 12000.0f}, {{{vertical_speed, kEarlier}}}},
    {"vs-minus-9901-keeps", {.VS_FBW = -9901.0f}, {{{vertical_speed, kEarlier}}}},
    {"vs-nan-keeps", {.VS_FBW = kNaN}, {{{vertical_speed, kEarlier}}}},
    {"vs-infinite-keeps", {.VS_FBW = -kInf}, {{{vertical_speed, kEarlier}}}},
    {"fpa-minus-3", {.FPA_FBW = -3.0f}, {{{fpa, -3000}}}},
    {"fpa-9.9", {.FPA_FBW = 9.9f}, {{{fpa, 9900}}}},
    {"fpa-minus-9.9", {.FPA_FBW = -9.9f}, {{{fpa, -9900}}}},
    {"fpa-10-keeps", {.FPA_FBW = 10.0f}, {{{fpa, kEarlier}}}},
    {"fpa-minus-9.91-keeps", {.FPA_FBW = -9.91f}, {{{fpa, kEarlier}}}},
    {"fpa-nan-keeps", {.FPA_FBW = kNaN}, {{{fpa, kEarlier}}}},
    // Dashes and the vertical window's mode.
    {"speed-dashes", {.SPDDASH_FBW = 2}, {{{speed_dashes, 1}}}},
    {"speed-value", {.SPDDASH_FBW = 0}, {{{speed_dashes, 0}}}},
    {"heading-dashes", {.HDGDASH_FBW = 1}, {{{heading_dashes, 1}}}},
    {"heading-dashes-2-is-value", {.HDGDASH_FBW = 2}, {{{heading_dashes, 0}}}},
    {"vs-dashes", {.VSDASH_FBW = -1}, {{{vs_mode, 1}}}},
    {"vs-value", {.VSDASH_FBW = 0}, {{{vs_mode, 0}}}},
    // Managed dots: 1 lit; the altitude dot keeps its state for other values.
    {"dots-managed", {.SPDDOT_FBW = 1, .HDGDOT_FBW = 1, .ALTDOT_FBW = 1},
     {{{speed_managed, 1}, {heading_managed, 1}, {altitude_managed, 1}}}},
    {"dots-selected", {.SPDDOT_FBW = 0, .HDGDOT_FBW = 0, .ALTDOT_FBW = 0},
     {{{speed_managed, 0}, {heading_managed, 0}, {altitude_managed, 0}}}},
    {"dots-2", {.SPDDOT_FBW = 2, .HDGDOT_FBW = 2, .ALTDOT_FBW = 2},
     {{{speed_managed, 0}, {heading_managed, 0}, {altitude_managed, kEarlier}}}},
    {"a380-no-dots", {.SPDDOT_FBW = 1, .HDGDOT_FBW = 1, .ALTDOT_FBW = 1},
     {{{speed_managed, 0}, {heading_managed, 0}, {altitude_managed, 0}}}, kA380},
    {"a380-no-altitude-dot-either", {.ALTDOT_FBW = 2}, {{{altitude_managed, 0}}}, kA380},
    // TRK-FPA follows the flag only once the other mode's value is 0.
    {"trk-waits-for-vs", {.VS_FBW = 700.0f, .TRK_FBW = 1}, {{{trk_fpa_mode, kEarlier}, {vertical_speed, 700}}}},
    {"trk-after-vs-cleared", {.VS_FBW = 0.0f, .FPA_FBW = -3.0f, .TRK_FBW = 1}, {{{trk_fpa_mode, 1}}}},
    {"trk-waits-for-kept-vs", {.VS_FBW = 12000.0f, .TRK_FBW = 1}, {{{trk_fpa_mode, kEarlier}}}},
    {"hdg-waits-for-fpa", {.VS_FBW = 700.0f, .FPA_FBW = -3.0f, .TRK_FBW = 0}, {{{trk_fpa_mode, kEarlier}}}},
    {"hdg-after-fpa-cleared", {.VS_FBW = 700.0f, .TRK_FBW = 0}, {{{trk_fpa_mode, 0}}}},
    {"trk-2-keeps", {.TRK_FBW = 2}, {{{trk_fpa_mode, kEarlier}}}},
    // Lamps: 1 lit, and any non-zero A/THR.
    {"lamps-1", {.AP1_FBW = 1, .AP2_FBW = 1, .ATHR_FBW = 1}, {{{ap1, 1}, {ap2, 1}, {athr, 1}}}},
    {"lamps-2", {.AP1_FBW = 2, .AP2_FBW = 2, .ATHR_FBW = 2}, {{{ap1, 0}, {ap2, 0}, {athr, 1}}}},
    {"approach-1", {.LOC_FBW = 1, .APPR_FBW = 1}, {{{loc, 1}, {appr, 1}, {athr, 0}}}},
    {"approach-2", {.LOC_FBW = 2, .APPR_FBW = 2}, {{{loc, 0}, {appr, 0}}}},
    // Increment as received; all segments lit in the annunciator test.
    {"increment", {.ALTINC_FBW = 1000}, {{{alt_increment, 1000}}}},
    {"annunciator-test", {.ANN_FBW = 0}, {{{all_on, 1}}}},
    {"annunciator-bright", {.ANN_FBW = 1}, {{{all_on, 0}}}},
    {"annunciator-dim", {.ANN_FBW = 2}, {{{all_on, 0}}}},
};

TEST(FbwDisplay, SlotRules)
{
    for (const FcuCase& c : kFcuCases) {
        // A working copy is needed because process_fbw takes a state it can change, for the sync
        // latches, and the table is constant.
        FlybywireState fbw = c.fbw;
        OutputSlots output = earlier_output();
        RecordingSim sim;
        // The EXPED key on the take-off configuration: no side is kept in step.
        process_fbw(fbw, c.aircraft, 3, output, sim);
        // Unused entries must be skipped before indexing, since slot -1 would read outside the
        // array.
        for (const SlotValue& e : c.expected) {
            if (e.slot >= 0) {
                EXPECT_EQ(output[e.slot], e.value) << c.id << " slot " << e.slot;
            }
        }
        EXPECT_TRUE(sim.events.empty()) << c.id;
    }
}

// Switching to TRK-FPA while the V/S value is still shown, then back.
TEST(FbwDisplay, TrkFpaHandOverWaitsForTheOldValue)
{
    // The rows are consecutive passes and must stay in this order. With 700 still in V/S, the TRK
    // flag leaves the mode at 0; it becomes 1 in the pass where V/S is 0. On the way back, the FPA
    // value of -3 holds the mode at 1 until it is 0 as well.
    constexpr struct {
        const char* id;
        float vs;
        float fpa;
        int trk;
        int trk_fpa_mode;
    } kPasses[] = {
        {"hdg-vs", 700.0f, 0.0f, 0, 0},
        {"trk-flag-first", 700.0f, 0.0f, 1, 0},
        {"vs-cleared", 0.0f, 0.0f, 1, 1},
        {"fpa-value", 0.0f, -3.0f, 1, 1},
        {"hdg-flag-first", 0.0f, -3.0f, 0, 1},
        {"fpa-cleared", 0.0f, 0.0f, 0, 0},
    };
    // Shared by all passes, so a kept mode is the one the previous pass wrote. A fresh array in
    // each pass would hide whether the old mode survives.
    OutputSlots output{};
    RecordingSim sim;
    for (const auto& p : kPasses) {
        // The state is rebuilt for each pass, which leaves the output slots as the memory that
        // this test exercises.
        FlybywireState fbw{.VS_FBW = p.vs, .FPA_FBW = p.fpa, .TRK_FBW = p.trk};
        process_fbw(fbw, kA320, 3, output, sim);
        EXPECT_EQ(output[trk_fpa_mode], p.trk_fpa_mode) << p.id;
    }
}

// ---- The EXPED key ----

struct ExpedCase {
    const char* id;
    // Chooses what the key's lamp shows and which pair of sides is compared: 0 for EXPED, 1 for
    // FD, 2 for LS, 3 for take-off configuration. Any pair other than the chosen one keeps its
    // latch, and the unknown value 4 leaves the lamp slot untouched.
    int EXPEDSTATUS;
    FbwAircraft aircraft;
    // Also sets the latches before the pass, so a row can start with a disagreement that was
    // already reported.
    FlybywireState fbw;
    int exped;                    // the lamp slot afterwards
    std::array<Event, 2> events;  // event 0: none
    std::array<int, 3> latches;   // FBW_FD_SYNC, FBW_LS_SYNC, FBW_VV_SYNC afterwards
};

// A disagreement with a clear latch sends the event and sets the latch; with the latch set nothing
// is sent, and agreement clears it. The lamp needs exactly 1, but the FD toggle count treats any
// non-zero captain value as on: FD_FBW = 2 gives a dark lamp and still two toggles. The VV event
// carries the captain's side as 0 or 1, so FBW_VV1 = 2 sends 0. On the A380 the LS rule reads its
// own pair, which is why differing A320 values there still count as agreement and clear the latch.
constexpr ExpedCase kExpedCases[] = {
    // EXPED: the lamp; on the A380 the VV sides kept in step instead.
    {"exped-on", 0, kA320, {.EXPED_FBW = 1}, 1, {}, {0, 0, 0}},
    {"exped-2-off", 0, kA320, {.EXPED_FBW = 2}, 0, {}, {0, 0, 0}},
    {"exped-sides-differ-no-sync", 0, kA320, {.LS_FBW = 1, .FD_FBW = 1}, 0, {}, {0, 0, 0}},
    {"exped-a320-vv-no-sync", 0, kA320, {.FBW_VV1 = 1}, 0, {}, {0, 0, 0}},
    {"exped-a380-vv-on", 0, kA380, {.EXPED_FBW = 1, .FBW_VV1 = 1}, 0, {{{kVv2, 1}}}, {0, 0, 1}},
    {"exped-a380-vv-off", 0, kA380, {.FBW_VV2 = 1}, 0, {{{kVv2, 0}}}, {0, 0, 1}},
    {"exped-a380-vv-2-is-off", 0, kA380, {.FBW_VV1 = 2}, 0, {{{kVv2, 0}}}, {0, 0, 1}},
    {"exped-a380-vv-latched", 0, kA380, {.FBW_VV1 = 1, .FBW_VV_SYNC = 1}, 0, {}, {0, 0, 1}},
    {"exped-a380-vv-agree-rearms", 0, kA380, {.FBW_VV1 = 1, .FBW_VV2 = 1, .FBW_VV_SYNC = 1}, 0, {}, {0, 0, 0}},
    // FD: the captain's FD lamp; a disagreement toggles once, twice when the captain's is on.
    {"fd-captain-on", 1, kA320, {.FD_FBW = 1}, 1, {{{kFdToggle, 0}, {kFdToggle, 0}}}, {1, 0, 0}},
    {"fd-captain-off", 1, kA320, {.FD2_FBW = 1}, 0, {{{kFdToggle, 0}}}, {1, 0, 0}},
    {"fd-captain-2", 1, kA320, {.FD_FBW = 2}, 0, {{{kFdToggle, 0}, {kFdToggle, 0}}}, {1, 0, 0}},
    {"fd-a380", 1, kA380, {.FD2_FBW = 1}, 0, {{{kFdToggle, 0}}}, {1, 0, 0}},
    {"fd-latched", 1, kA320, {.FD_FBW = 1, .FBW_FD_SYNC = 1}, 1, {}, {1, 0, 0}},
    {"fd-agree-rearms", 1, kA320, {.FD_FBW = 1, .FD2_FBW = 1, .FBW_FD_SYNC = 1}, 1, {}, {0, 0, 0}},
    {"fd-leaves-ls-latch", 1, kA320, {.LS_FBW = 1, .FBW_LS_SYNC = 1}, 0, {}, {0, 1, 0}},
    // LS: the captain's LS lamp and the first officer's LS event.
    {"ls-captain-on", 2, kA320, {.LS_FBW = 1}, 1, {{{kLs2, 0}}}, {0, 1, 0}},
    {"ls-captain-off", 2, kA320, {.LS2_FBW = 1}, 0, {{{kLs2, 0}}}, {0, 1, 0}},
    {"ls-other-aircraft", 2, kOther, {.LS_FBW = 1}, 1, {{{kLs2, 0}}}, {0, 1, 0}},
    {"ls-latched", 2, kA320, {.LS_FBW = 1, .FBW_LS_SYNC = 1}, 1, {}, {0, 1, 0}},
    {"ls-agree-rearms", 2, kA320, {.LS_FBW = 1, .LS2_FBW = 1, .FBW_LS_SYNC = 1}, 1, {}, {0, 0, 0}},
    {"ls-ignores-a380-values", 2, kA320, {.FBW_A380_LS_CAPT = 1}, 0, {}, {0, 0, 0}},
    {"ls-a380", 2, kA380, {.FBW_A380_LS_CAPT = 1}, 1, {{{kA380LsSync, 0}}}, {0, 1, 0}},
    {"ls-a380-fo", 2, kA380, {.FBW_A380_LS_FO = 1}, 0, {{{kA380LsSync, 0}}}, {0, 1, 0}},
    {"ls-a380-ignores-a320-values", 2, kA380, {.LS_FBW = 1, .FBW_LS_SYNC = 1}, 0, {}, {0, 0, 0}},
    // Take-off configuration: dark, nothing kept in step.
    {"to-conf", 3, kA380, {.EXPED_FBW = 1, .LS_FBW = 1, .FBW_VV1 = 1, .FD_FBW = 1}, 0, {}, {0, 0, 0}},
    {"unknown-keeps", 4, kA320, {.EXPED_FBW = 1, .FD_FBW = 1}, kEarlier, {}, {0, 0, 0}},
};

TEST(FbwExped, LampAndOneEventPerDisagreement)
{
    for (const ExpedCase& c : kExpedCases) {
        FlybywireState fbw = c.fbw;
        OutputSlots output = earlier_output();
        RecordingSim sim;
        process_fbw(fbw, c.aircraft, c.EXPEDSTATUS, output, sim);
        // The table has room for two events per row, so the empty entries are dropped first. The
        // recorded list is then compared whole, which also catches an extra event or a wrong
        // order.
        std::vector<Event> expected;
        for (const Event& e : c.events) {
            if (e.event != 0) {
                expected.push_back(e);
            }
        }
        EXPECT_EQ(output[exped], c.exped) << c.id;
        EXPECT_EQ(sim.events, expected) << c.id;
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments. The three latches must all be int, or the deduced array type would not match
        // the table's.
        EXPECT_EQ((std::array{fbw.FBW_FD_SYNC, fbw.FBW_LS_SYNC, fbw.FBW_VV_SYNC}), c.latches) << c.id;
    }
}

// Over several passes: one event when the sides fall apart, none while they
// stay apart or agree, one again at the next disagreement.
TEST(FbwExped, LatchRearmsOnceTheSidesAgree)
{
    // Pointers to members let the same sequence of passes drive each pair of sides, whatever
    // fields the rule compares.
    constexpr struct {
        const char* id;
        int EXPEDSTATUS;
        FbwAircraft aircraft;
        int FlybywireState::*captain;
        int FlybywireState::*first_officer;
        std::uint32_t event;
    } kRules[] = {
        {"fd", 1, kA320, &FlybywireState::FD_FBW, &FlybywireState::FD2_FBW, kFdToggle},
        {"ls", 2, kA320, &FlybywireState::LS_FBW, &FlybywireState::LS2_FBW, kLs2},
        {"a380-ls", 2, kA380, &FlybywireState::FBW_A380_LS_CAPT, &FlybywireState::FBW_A380_LS_FO, kA380LsSync},
        {"a380-vv", 0, kA380, &FlybywireState::FBW_VV1, &FlybywireState::FBW_VV2, kVv2},
    };
    // Each disagreement has the captain at 0 and the first officer at 1. That makes one expected
    // event fit every rule: the FD toggle is sent once rather than twice, and the VV event carries
    // 0.
    constexpr struct {
        int captain;
        int first_officer;
        std::size_t events_sent;
    } kPasses[] = {{0, 1, 1}, {0, 1, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {0, 0, 0}, {0, 1, 1}};
    for (const auto& rule : kRules) {
        // Lives across the passes because the latch is stored in it. A new state per pass would
        // send the event again on each disagreeing pass.
        FlybywireState fbw;
        OutputSlots output{};
        RecordingSim sim;
        for (std::size_t pass = 0; pass < std::size(kPasses); ++pass) {
            fbw.*rule.captain = kPasses[pass].captain;
            fbw.*rule.first_officer = kPasses[pass].first_officer;
            // Cleared so that each pass is judged on its own events and not on the running total.
            sim.events.clear();
            process_fbw(fbw, rule.aircraft, rule.EXPEDSTATUS, output, sim);
            // A count of 0 builds an empty list, so the same comparison covers the silent passes.
            EXPECT_EQ(sim.events, std::vector<Event>(kPasses[pass].events_sent, Event{rule.event, 0}))
                << rule.id << " pass " << pass;
        }
    }
}

// ---- EFIS ----

TEST(FbwEfis, BothBarometerNumbersUnitAndMode)
{
    // Inches are scaled by 100 and hPa is taken as it is, both with halves away from zero: 30.125
    // gives 3013 and -0.5 gives -1. For 29.925 the float product lands on 2992.5 and rounds to
    // 2993, where a double product would give 2992. NaN becomes 0.
    constexpr struct {
        const char* id;
        float hg;
        float hpa;
        int baro_hg;
        int baro_hpa;
    } kCases[] = {
        {"usual", 29.92f, 1013.25f, 2992, 1013},
        {"half-away", 30.125f, 1012.5f, 3013, 1013},
        {"hg-float-product", 29.925f, -0.5f, 2993, -1},
        {"nan-and-infinite", kNaN, kInf, 0, kIntMax},
    };
    for (const auto& c : kCases) {
        // Mode and selector get different values, so swapping their two slots would fail the test.
        const FlybywireState fbw{.EFIS_BAROMODE_FBW = 2, .EFIS_BAROSELECTOR_FBW = 1, .FBW_EFIS_BARO_HPA = c.hpa,
                                 .FBW_EFIS_BARO_HG = c.hg};
        EfisSlots efis = earlier_efis();
        process_fbw_EFIS(fbw, kA320, 0, efis);
        EXPECT_EQ(efis[efis_slot::baro_hg], c.baro_hg) << c.id;
        EXPECT_EQ(efis[efis_slot::baro_hpa], c.baro_hpa) << c.id;
        EXPECT_EQ(efis[efis_slot::baro_unit], 1) << c.id;
        EXPECT_EQ(efis[efis_slot::baro_mode], 2) << c.id;
    }
}

// The lamps FD, LS, CSTR, WPT, VOR.D, NDB, ARPT (slots 3 to 9).
using Lamps = std::array<int, 7>;

// Cuts the lamp slots out of the EFIS array, so that tests can compare them as a group without
// naming the barometer slots.
Lamps lamps_of(const EfisSlots& efis)
{
    Lamps lamps;
    // Depends on the slots from efis_fd to efis_arpt being consecutive and exactly seven. One more
    // slot in between would make the copy write past the end of Lamps.
    std::copy(efis.begin() + efis_slot::efis_fd, efis.begin() + efis_slot::efis_arpt + 1, lamps.begin());
    return lamps;
}

// Each side's values differ from the other's, and the A380's from the others'.
constexpr FlybywireState kBothSides{
    .LS_FBW = 0,
    .LS2_FBW = 1,
    .EFIS_NDFILTER_FBW = 1,
    .FBW_ECAM_NDFILTER = 2,
    .FBW_A380_LS_CAPT = 1,
    .FBW_A380_CSTR_CAPT = 1,
    .FBW_A380_ARPT_CAPT = 0,
    .FBW_A380_NDFILTER_CAPT = 1,
    .FBW_A380_LS_FO = 0,
    .FBW_A380_CSTR_FO = 0,
    .FBW_A380_ARPT_FO = 1,
    .FBW_A380_NDFILTER_FO = 3,
    .FD_FBW = 1,
    .FD2_FBW = 0,
};

// Because the sides differ in the shared state, a lamp taken from the wrong side or the wrong
// aircraft's fields changes the result.
TEST(FbwEfis, SideChosenByTheEfisOption)
{
    constexpr Lamps kCaptain{1, 0, 1, 0, 0, 0, 0};       // filter 1: CSTR
    // On this side the filter comes from FBW_ECAM_NDFILTER, and FD and LS from FD2_FBW and
    // LS2_FBW.
    constexpr Lamps kFirstOfficer{0, 1, 0, 0, 1, 0, 0};  // filter 2: VOR.D
    constexpr Lamps kA380Captain{1, 1, 1, 1, 0, 0, 0};   // filter 1: WPT
    constexpr Lamps kA380FirstOfficer{1, 0, 0, 0, 0, 1, 1};  // the captain's FD; filter 3: NDB
    // Option 2 alone selects the first officer; 0, 1 and the unknown 3 all show the captain's
    // side.
    constexpr struct {
        const char* id;
        FbwAircraft aircraft;
        int efis_c_status;
        Lamps lamps;
    } kCases[] = {
        {"both-shows-captain", kA320, 0, kCaptain},
        {"captain", kA320, 1, kCaptain},
        {"first-officer", kA320, 2, kFirstOfficer},
        {"unknown-shows-captain", kA320, 3, kCaptain},
        {"other-aircraft-first-officer", kOther, 2, kFirstOfficer},
        {"a380-both-shows-captain", kA380, 0, kA380Captain},
        {"a380-captain", kA380, 1, kA380Captain},
        {"a380-first-officer", kA380, 2, kA380FirstOfficer},
    };
    for (const auto& c : kCases) {
        EfisSlots efis = earlier_efis();
        // The constant state can be passed directly, since the EFIS pass leaves it unchanged,
        // unlike process_fbw with its latches.
        process_fbw_EFIS(kBothSides, c.aircraft, c.efis_c_status, efis);
        EXPECT_EQ(lamps_of(efis), c.lamps) << c.id;
    }
}

// CSTR, WPT, VOR.D, NDB, ARPT after a filter value, from lamps all at kEarlier.
using FilterLamps = std::array<int, 5>;
constexpr int E = kEarlier;

// The same number means different lamps by aircraft: 4 is WPT on the A320, NDB on the other
// aircraft, and unknown on the A380. The A320 codes are 1, 2, 4, 8 and 16 but are matched as whole
// values, so 3 is not CSTR plus VOR.D and keeps the lamps. A known filter also turns the other
// filter lamps off, and 0 turns them all off.
TEST(FbwEfis, FilterCodingByAircraft)
{
    constexpr FilterLamps kKept{E, E, E, E, E};
    constexpr FilterLamps kOff{0, 0, 0, 0, 0};
    constexpr FilterLamps kCstr{1, 0, 0, 0, 0};
    constexpr FilterLamps kWpt{0, 1, 0, 0, 0};
    constexpr FilterLamps kVord{0, 0, 1, 0, 0};
    constexpr FilterLamps kNdb{0, 0, 0, 1, 0};
    constexpr FilterLamps kArpt{0, 0, 0, 0, 1};
    // The A380 takes CSTR and ARPT from their own values (here 0).
    constexpr FilterLamps kA380Kept{0, E, E, E, 0};
    constexpr struct {
        const char* id;
        FbwAircraft aircraft;
    } kAircraft[] = {{"a320", kA320}, {"other", kOther}, {"a380", kA380}};
    constexpr struct {
        int filter;
        // The columns follow the order of kAircraft, and its size sets theirs, so a new aircraft
        // needs a new column in every row.
        std::array<FilterLamps, std::size(kAircraft)> lamps;  // by kAircraft
    } kCases[] = {
        {0, {kOff, kOff, kOff}},        {1, {kCstr, kCstr, kWpt}},       {2, {kVord, kVord, kVord}},
        {3, {kKept, kWpt, kNdb}},       {4, {kWpt, kNdb, kA380Kept}},    {5, {kKept, kArpt, kA380Kept}},
        {8, {kNdb, kKept, kA380Kept}},  {16, {kArpt, kKept, kA380Kept}}, {6, {kKept, kKept, kA380Kept}},
        {-1, {kKept, kKept, kA380Kept}},
    };
    for (const auto& c : kCases) {
        for (std::size_t a = 0; a < std::size(kAircraft); ++a) {
            // The value goes into both fields the captain's side may read, and the aircraft
            // decides which one counts.
            const FlybywireState fbw{.EFIS_NDFILTER_FBW = c.filter, .FBW_A380_NDFILTER_CAPT = c.filter};
            EfisSlots efis = earlier_efis();
            process_fbw_EFIS(fbw, kAircraft[a].aircraft, 1, efis);
            const Lamps lamps = lamps_of(efis);
            // Skips the FD and LS lamps at indexes 0 and 1, which do not depend on the filter.
            EXPECT_EQ((FilterLamps{lamps[2], lamps[3], lamps[4], lamps[5], lamps[6]}), c.lamps[a])
                << kAircraft[a].id << " filter " << c.filter;
        }
    }
}

// ---- The profile's entries ----

// The display pass reads the aircraft, both options and the profile's state,
// and sends its synchronising event through the context.
TEST(FbwDisplayPass, UsesTheContext)
{
    ProfileWorld world;
    // A reference into the world's own state, so the values set here are the ones fbw_display
    // reads, and the latch can be checked through it afterwards.
    FlybywireState& fbw = world.states.of<FlybywireState>();
    fbw.SPD_FBW = 0.78f;
    fbw.ISINMACH_FBW = 1;
    fbw.HDG_FBW = 90.0f;
    fbw.ALT_FBW = 12000.0f;
    fbw.VS_FBW = -1200.0f;
    fbw.AP1_FBW = 1;
    fbw.ATHR_FBW = 1;
    fbw.SPDDOT_FBW = 1;
    fbw.ALTINC_FBW = 1000;
    // Needed because 0 means the annunciator test, which would set the all_on slot to 1.
    fbw.ANN_FBW = 1;
    fbw.LS_FBW = 1;
    // With the first officer's side chosen below, filter 8 on the A320 lights NDB. LS_FBW is 1 and
    // LS2_FBW is 0, so an EFIS pass that ignored the option would light LS instead.
    fbw.FBW_ECAM_NDFILTER = 8;
    fbw.LS2_FBW = 0;
    fbw.FBW_EFIS_BARO_HG = 29.92f;
    fbw.FBW_EFIS_BARO_HPA = 1013.0f;
    fbw.EFIS_BAROSELECTOR_FBW = 1;
    world.id.FBW_320 = 1;
    // Makes the differing LS values light the key's lamp and send one first officer's LS event.
    world.options.EXPEDSTATUS = 2;
    world.options.efis_c_status = 2;

    fbw_display(world.context);

    // Compares every slot, including those left at 0, so this list has to follow any change in the
    // slot order. The ones are the Mach unit, the managed speed dot, AP1, A/THR and the EXPED
    // key's lamp.
    EXPECT_EQ(world.display.output,
              (OutputSlots{0, 78, 90, 12000, -1200, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1000, 0}));
    EXPECT_EQ(world.display.output_EFIS, (EfisSlots{2992, 1013, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(world.sim.events, (std::vector<Event>{{kLs2, 0}}));
    EXPECT_EQ(fbw.FBW_LS_SYNC, 1);
    // Set-up commands belong to fbw_init; a display pass must not issue any.
    EXPECT_TRUE(world.panel.commands.empty());
}

TEST(FbwInit, SetUpCommandsInOrder)
{
    // Sent first and in this order for every aircraft; the barometer commands follow, and the
    // label command comes last.
    const std::vector<std::string> kCommon = {
        "7,",     "Q399,",   "K100,", "-99,", "+10,", "n49000,", "b100,", "[6000,",
        "]-6000,", "Z9900,", "X-9900,", "&,",  "O,",   "I,",      "Y,",    "W,",
    };
    const std::vector<std::string> kStandardBaro = {"}2799,", "(3201,", "$948,", "=1084,"};
    // Expected when FBW_320 is set and FBW_ver_dev is exactly 1. A flag of 2, or a flag of 1 on
    // another aircraft, gets the standard set.
    const std::vector<std::string> kWideBaro = {"}2200,", "(3248,", "$745,", "=1100,"};
    const std::string kLabels = "%0,";
    // Expected for FBW_380 values 1 and 2 alike, so the flag is not compared with 1 here.
    const std::string kA380Labels = "%111011000011100011,";
    const struct {
        const char* id;
        int FBW_320;
        int FBW_380;
        int FBW_ver_dev;
        // A reference to one of the lists above, which outlive the table. They are built at run
        // time, so this table is const rather than constexpr like the others.
        const std::vector<std::string>& baro;
        const std::string& labels;
    } kCases[] = {
        {"a320-stable", 1, 0, 0, kStandardBaro, kLabels},
        {"a320-development", 1, 0, 1, kWideBaro, kLabels},
        {"a320-build-flag-2", 1, 0, 2, kStandardBaro, kLabels},
        {"a380", 0, 1, 0, kStandardBaro, kA380Labels},
        {"a380-development-flag", 0, 1, 1, kStandardBaro, kA380Labels},
        {"a380-flag-2", 0, 2, 0, kStandardBaro, kA380Labels},
        {"other-development-flag", 0, 0, 1, kStandardBaro, kLabels},
    };
    for (const auto& c : kCases) {
        // A new world per case, so the recorded commands start empty and the flags of the previous
        // aircraft do not carry over.
        ProfileWorld world;
        world.id.FBW_320 = c.FBW_320;
        world.id.FBW_380 = c.FBW_380;
        // Must be set before fbw_init runs, because the choice of barometer commands depends on
        // it.
        world.states.of<FlybywireState>().FBW_ver_dev = c.FBW_ver_dev;
        fbw_init(world.context);
        std::vector<std::string> expected = kCommon;
        expected.insert(expected.end(), c.baro.begin(), c.baro.end());
        expected.push_back(c.labels);
        EXPECT_EQ(world.panel.commands, expected) << c.id;
        EXPECT_TRUE(world.sim.events.empty()) << c.id;
    }
}

}  // namespace
}  // namespace skarveld::test
