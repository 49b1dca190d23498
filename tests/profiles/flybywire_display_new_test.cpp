/*
 * Checks the newer FlyByWire variant's display rules: EFIS slots, FCU slots, the EXPED key with
 * its side alignment, and finally the profile's display entry that joins them. The first three
 * groups call the processing functions directly with a state and slots filled with 7, so kept
 * slots can be told from written ones. The alignment latches live in the aircraft state itself,
 * which is why cases can preset them and inspect them afterwards. The last group runs whole passes
 * through a profile world and checks that options, state, display model and simulator are
 * connected.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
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
// Conversions to int stop at this limit: an altitude of 1e30 and an infinite barometer value both
// end here.
constexpr int kIntMax = std::numeric_limits<int>::max();

// What every slot held from an earlier pass: a value no rule writes, so an
// expected kEarlier means the slot was kept.
constexpr int kEarlier = 7;

// The two alignment events, one for FD and one for LS. The cases expect them with data 0 whatever
// the lamps show.
constexpr std::uint32_t kSyncFd = event_id(733, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_FD");
constexpr std::uint32_t kSyncLs = event_id(734, "Brindlecove-lvar_access.EVENT_FBW_EFIS_SYNC_LS");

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

// ---- EFIS ----

// One side's barometer values.
struct BaroSide {
    // Pointers to members let one helper fill either side, so a case can swap the sides without a
    // second copy of the code.
    float FlybywireState::*baro;
    int FlybywireState::*hghpa;
    int FlybywireState::*baromode;
};
constexpr BaroSide kCaptainBaro{&FlybywireState::FBW_EFIS_L_BARO, &FlybywireState::FBW_EFIS_L_HGHPA,
                                &FlybywireState::FBW_EFIS_L_BAROMODE};
constexpr BaroSide kFirstOfficerBaro{&FlybywireState::FBW_EFIS_R_BARO, &FlybywireState::FBW_EFIS_R_HGHPA,
                                     &FlybywireState::FBW_EFIS_R_BAROMODE};

void set_baro(FlybywireState& fbw, const BaroSide& side, float baro, int hghpa, int baromode)
{
    fbw.*side.baro = baro;
    fbw.*side.hghpa = hghpa;
    fbw.*side.baromode = baromode;
}

// The side shown holds the case's values; the other side a hPa setting of
// 555 in unit hPa, mode 1, which no case expects.
TEST(FbwNewEfis, BarometerNumberInItsOwnUnit)
{
    // The number alone decides its slot: above 100 it is hPa, otherwise inHg times 100, and the
    // other slot is kept. NaN is not above 100 and so shows 0 as inHg. The unit slot follows its
    // own selector, 1 to 1, 2 to 0 and anything else to -1, even when the number is valid. The
    // 29.925 case pins the multiplication in float: the stored value is slightly below 29.925, yet
    // the float product is exactly 2992.5 and rounds to 2993, where a product in double would give
    // 2992.
    constexpr struct {
        const char* id;
        int efis_c_status;
        float baro;
        int hghpa;
        int baromode;
        std::array<int, 4> expected;  // baro_hg, baro_hpa, baro_unit, baro_mode
    } kCases[] = {
        {"captain-hpa", 1, 1013.0f, 1, 0, {kEarlier, 1013, 1, 0}},
        {"captain-inhg", 1, 29.92f, 2, 0, {2992, kEarlier, 0, 0}},
        {"hpa-half-away", 1, 1012.5f, 1, 0, {kEarlier, 1013, 1, 0}},
        {"inhg-float-product", 1, 29.925f, 2, 0, {2993, kEarlier, 0, 0}},
        {"100-is-inhg", 1, 100.0f, 2, 0, {10000, kEarlier, 0, 0}},
        {"just-above-100-is-hpa", 1, 100.5f, 1, 0, {kEarlier, 101, 1, 0}},
        {"zero-is-inhg", 1, 0.0f, 2, 0, {0, kEarlier, 0, 0}},
        {"nan-is-inhg", 1, kNaN, 2, 0, {0, kEarlier, 0, 0}},
        {"infinite-is-hpa", 1, kInf, 1, 0, {kEarlier, kIntMax, 1, 0}},
        {"standard-mode", 1, 1013.0f, 1, 2, {kEarlier, 1013, 1, 2}},
        {"unit-0-shows-none", 1, 1013.0f, 0, 0, {kEarlier, 1013, -1, 0}},
        {"unit-3-shows-none", 1, 29.92f, 3, 0, {2992, kEarlier, -1, 0}},
        {"first-officer-hpa", 2, 1020.0f, 1, 2, {kEarlier, 1020, 1, 2}},
        {"first-officer-inhg", 2, 30.01f, 2, 0, {3001, kEarlier, 0, 0}},
        {"first-officer-unit-0-shows-none", 2, 1013.0f, 0, 0, {kEarlier, 1013, -1, 0}},
    };
    for (const auto& c : kCases) {
        const bool first_officer = c.efis_c_status == 2;
        FlybywireState fbw;
        // The side not shown is filled as well, so reading the wrong one gives visible wrong
        // values and not just defaults.
        set_baro(fbw, first_officer ? kCaptainBaro : kFirstOfficerBaro, 555.0f, 1, 1);
        set_baro(fbw, first_officer ? kFirstOfficerBaro : kCaptainBaro, c.baro, c.hghpa, c.baromode);
        EfisSlots efis = earlier_efis();
        process_fbw_EFIS_new(fbw, c.efis_c_status, efis);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array{efis[efis_slot::baro_hg], efis[efis_slot::baro_hpa], efis[efis_slot::baro_unit],
                              efis[efis_slot::baro_mode]}),
                  c.expected)
            << c.id;
    }
}

// The two sides differ in every value; the lamps are copied as they are.
constexpr FlybywireState kBothSides{
    .FBW_EFIS_L_BARO = 1013.0f,
    .FBW_EFIS_R_BARO = 29.92f,
    .FBW_EFIS_L_BAROMODE = 0,
    .FBW_EFIS_R_BAROMODE = 2,
    .FBW_EFIS_L_HGHPA = 1,
    .FBW_EFIS_R_HGHPA = 2,
    .FBW_EFIS_L_LS = 0,
    .FBW_EFIS_R_LS = 1,
    .FBW_EFIS_L_FD = 1,
    .FBW_EFIS_R_FD = 0,
    .FBW_EFIS_L_CSTR = 2,
    .FBW_EFIS_R_CSTR = 0,
    .FBW_EFIS_L_VOR = 1,
    .FBW_EFIS_R_VOR = 0,
    .FBW_EFIS_L_WPT = 0,
    .FBW_EFIS_R_WPT = 1,
    .FBW_EFIS_L_NDB = 0,
    .FBW_EFIS_R_NDB = 1,
    .FBW_EFIS_L_ARPT = 1,
    .FBW_EFIS_R_ARPT = 0,
};

TEST(FbwNewEfis, SideChosenByTheEfisOption)
{
    using namespace efis_slot;
    // baro_hg, baro_hpa, baro_mode, fd, ls, cstr, wpt, vord, ndb, arpt, baro_unit
    constexpr EfisSlots kCaptain{kEarlier, 1013, 0, 1, 0, 2, 0, 1, 0, 1, 1};
    // Traced from the right side's values: 29.92 is not above 100, so it fills the inHg slot with
    // 2992 and the hPa slot is kept; unit 2 becomes 0 and mode 2 is copied. For the captain 1013
    // goes the other way, and the CSTR value of 2 must arrive as 2, not as 1.
    constexpr EfisSlots kFirstOfficer{2992, kEarlier, 2, 0, 1, 0, 1, 0, 1, 0, 0};
    constexpr struct {
        const char* id;
        int efis_c_status;
        EfisSlots efis;
    } kCases[] = {
        {"both-shows-captain", 0, kCaptain},      {"captain", 1, kCaptain},
        {"first-officer", 2, kFirstOfficer},      {"unknown-shows-captain", 3, kCaptain},
        {"negative-shows-captain", -1, kCaptain},
    };
    for (const auto& c : kCases) {
        EfisSlots efis = earlier_efis();
        process_fbw_EFIS_new(kBothSides, c.efis_c_status, efis);
        EXPECT_EQ(efis, c.efis) << c.id;
    }
}

// The older variant's EFIS values play no part.
TEST(FbwNewEfis, IgnoresTheOlderVariantsValues)
{
    const FlybywireState fbw{.LS_FBW = 1,
                             .EFIS_BAROMODE_FBW = 2,
                             .EFIS_BAROSELECTOR_FBW = 1,
                             .EFIS_NDFILTER_FBW = 1,
                             .FD_FBW = 1,
                             .FBW_EFIS_BARO_HPA = 1013.0f,
                             .FBW_EFIS_BARO_HG = 29.92f};
    EfisSlots efis = earlier_efis();
    process_fbw_EFIS_new(fbw, 1, efis);
    // What a state without any newer values gives: a barometer of 0 counts as inHg and writes 0,
    // the hPa slot is kept, and a unit selector of 0 shows as -1.
    EXPECT_EQ(efis, (EfisSlots{0, kEarlier, 0, 0, 0, 0, 0, 0, 0, 0, -1}));
}

// ---- FCU slots ----

struct SlotValue {
    // Elements left out of a case's array take this default. With a default of 0 they would be
    // checked against a real slot.
    int slot = -1;  // -1: unused
    int value = 0;
};

struct FcuCase {
    const char* id;
    FlybywireState fbw;
    std::array<SlotValue, 4> expected;
};

using namespace out_slot;

// A speed in neither range writes 0 to both windows and does not keep them: 99.5 is too low for
// knots and too high for Mach. The vertical value is tested against each window by itself,
// whatever the mode: -2.5 gives an FPA of -2500 and a V/S of -3, 10 fills V/S and leaves FPA
// alone, and 12000 or NaN leaves both alone. The flags are not read alike. Speed dashes accept any
// value but 0, heading dashes just 1, and a dot of 2 clears the speed and heading dots but keeps
// the altitude dot.
constexpr FcuCase kFcuCases[] = {
    // Knots from 100, Mach below 1, as in the older variant.
    {"speed-250.4", {.FBW_FCU_SPD = 250.4f}, {{{speed, 250}, {mach, 0}}}},
    {"mach-0.78", {.FBW_FCU_SPD = 0.78f}, {{{speed, 0}, {mach, 78}}}},
    {"speed-99.5-blank", {.FBW_FCU_SPD = 99.5f}, {{{speed, 0}, {mach, 0}}}},
    {"speed-nan-blank", {.FBW_FCU_SPD = kNaN}, {{{speed, 0}, {mach, 0}}}},
    // The Mach flag takes effect at once, whatever the speed value.
    {"mach-flag-with-knots", {.FBW_FCU_SPD = 250.0f, .FBW_FCU_SPD_MACH = 1}, {{{is_mach, 1}, {speed, 250}}}},
    {"knots-flag-with-mach", {.FBW_FCU_SPD = 0.78f, .FBW_FCU_SPD_MACH = 0}, {{{is_mach, 0}, {mach, 78}}}},
    {"mach-flag-2", {.FBW_FCU_SPD = 0.78f, .FBW_FCU_SPD_MACH = 2}, {{{is_mach, 1}}}},
    {"mach-flag-negative", {.FBW_FCU_SPD_MACH = -1}, {{{is_mach, 1}}}},
    {"mach-flag-nan-speed", {.FBW_FCU_SPD = kNaN, .FBW_FCU_SPD_MACH = 1}, {{{is_mach, 1}, {mach, 0}}}},
    // Heading and altitude without range checks.
    {"heading-359.5", {.FBW_FCU_HDG = 359.5f}, {{{heading, 360}}}},
    {"heading-dashed", {.FBW_FCU_HDG = -1.0f}, {{{heading, -1}}}},
    {"altitude-half-away", {.FBW_FCU_ALT = 10000.5f}, {{{altitude, 10001}}}},
    {"altitude-huge", {.FBW_FCU_ALT = 1e30f}, {{{altitude, kIntMax}}}},
    // One vertical value for both windows; the mode follows its flag at once.
    {"hdg-vs-1500", {.FBW_FCU_VS = 1500.0f, .FBW_FCU_HDG_TRK = 0},
     {{{vertical_speed, 1500}, {fpa, kEarlier}, {trk_fpa_mode, 0}}}},
    {"trk-fpa-minus-2.5", {.FBW_FCU_VS = -2.5f, .FBW_FCU_HDG_TRK = 1},
     {{{fpa, -2500}, {vertical_speed, -3}, {trk_fpa_mode, 1}}}},
    {"trk-fpa-9.9", {.FBW_FCU_VS = 9.9f, .FBW_FCU_HDG_TRK = 1}, {{{fpa, 9900}, {vertical_speed, 10}}}},
    {"vs-within-9.9-fills-fpa", {.FBW_FCU_VS = -5.0f}, {{{vertical_speed, -5}, {fpa, -5000}}}},
    {"vs-10-keeps-fpa", {.FBW_FCU_VS = 10.0f}, {{{vertical_speed, 10}, {fpa, kEarlier}}}},
    {"vs-12000-keeps-both", {.FBW_FCU_VS = 12000.0f}, {{{vertical_speed, kEarlier}, {fpa, kEarlier}}}},
    {"vs-nan-keeps-both", {.FBW_FCU_VS = kNaN}, {{{vertical_speed, kEarlier}, {fpa, kEarlier}}}},
    {"trk-while-vs-shown", {.FBW_FCU_VS = 700.0f, .FBW_FCU_HDG_TRK = 1}, {{{trk_fpa_mode, 1}}}},
    {"hdg-while-fpa-shown", {.FBW_FCU_VS = -3.0f, .FBW_FCU_HDG_TRK = 0}, {{{trk_fpa_mode, 0}}}},
    {"trk-2-keeps", {.FBW_FCU_HDG_TRK = 2}, {{{trk_fpa_mode, kEarlier}}}},
    // Dashes, dots and lamps as in the older variant.
    {"dashes", {.FBW_FCU_SPD_DASH = 2, .FBW_FCU_HDG_DASH = 1, .FBW_FCU_VS_DASH = -1},
     {{{speed_dashes, 1}, {heading_dashes, 1}, {vs_mode, 1}}}},
    {"heading-dashes-2-is-value", {.FBW_FCU_HDG_DASH = 2}, {{{heading_dashes, 0}, {speed_dashes, 0}, {vs_mode, 0}}}},
    {"dots-managed", {.FBW_FCU_SPD_DOT = 1, .FBW_FCU_HDG_DOT = 1, .FBW_FCU_ALT_DOT = 1},
     {{{speed_managed, 1}, {heading_managed, 1}, {altitude_managed, 1}}}},
    {"dots-selected", {.FBW_FCU_SPD_DOT = 0}, {{{speed_managed, 0}, {heading_managed, 0}, {altitude_managed, 0}}}},
    {"dots-2", {.FBW_FCU_SPD_DOT = 2, .FBW_FCU_HDG_DOT = 2, .FBW_FCU_ALT_DOT = 2},
     {{{speed_managed, 0}, {heading_managed, 0}, {altitude_managed, kEarlier}}}},
    {"lamps-1", {.FBW_FCU_AP1 = 1, .FBW_FCU_AP2 = 1, .FBW_FCU_ATHR = 2}, {{{ap1, 1}, {ap2, 1}, {athr, 1}}}},
    {"lamps-2", {.FBW_FCU_AP1 = 2, .FBW_FCU_AP2 = 2}, {{{ap1, 0}, {ap2, 0}, {athr, 0}}}},
    {"approach-1", {.FBW_FCU_LOC = 1, .FBW_FCU_APPR = 1}, {{{loc, 1}, {appr, 1}}}},
    {"approach-2", {.FBW_FCU_LOC = 2, .FBW_FCU_APPR = 2}, {{{loc, 0}, {appr, 0}}}},
    // The increment switch: 1 is 1000 ft, anything else 100 ft.
    {"increment-1000", {.FBW_FCU_ALT_INC = 1}, {{{alt_increment, 1000}}}},
    {"increment-100", {.FBW_FCU_ALT_INC = 0}, {{{alt_increment, 100}}}},
    {"increment-2", {.FBW_FCU_ALT_INC = 2}, {{{alt_increment, 100}}}},
    {"increment-in-feet-is-not-1", {.FBW_FCU_ALT_INC = 1000}, {{{alt_increment, 100}}}},
    // The annunciator switch at 0 lights every segment.
    {"annunciator-test", {.ANN_FBW = 0}, {{{all_on, 1}}}},
    {"annunciator-bright", {.ANN_FBW = 1}, {{{all_on, 0}}}},
    // The older variant's FCU values play no part.
    {"ignores-older-windows", {.SPD_FBW = 250.0f, .HDG_FBW = 90.0f, .VS_FBW = 700.0f, .ALT_FBW = 5000.0f},
     {{{speed, 0}, {heading, 0}, {vertical_speed, 0}, {altitude, 0}}}},
    {"ignores-older-flags", {.AP1_FBW = 1, .TRK_FBW = 1, .ALTINC_FBW = 1000, .ISINMACH_FBW = 1},
     {{{ap1, 0}, {trk_fpa_mode, 0}, {alt_increment, 100}, {is_mach, 0}}}},
};

TEST(FbwNewDisplay, SlotRules)
{
    for (const FcuCase& c : kFcuCases) {
        // Processing takes the state by reference and may change its latches, so it works on a
        // copy of the constant case.
        FlybywireState fbw = c.fbw;
        OutputSlots output = earlier_output();
        RecordingSim sim;
        // The EXPED key on the take-off configuration: no side is kept in step.
        process_fbw_new(fbw, 3, output, sim);
        for (const SlotValue& e : c.expected) {
            if (e.slot >= 0) {
                EXPECT_EQ(output[e.slot], e.value) << c.id << " slot " << e.slot;
            }
        }
        EXPECT_TRUE(sim.events.empty()) << c.id;
    }
}

// ---- The EXPED key ----

struct ExpedCase {
    const char* id;
    // The EXPED option picks which rule drives the lamp and which pair of sides, if any, is
    // compared.
    int EXPEDSTATUS;
    FlybywireState fbw;
    int exped;                   // the lamp slot afterwards
    Event event;                 // event 0: none
    std::array<int, 3> latches;  // FBW_FD_SYNC, FBW_LS_SYNC, FBW_VV_SYNC afterwards
};

// The lamp lights for a captain's value of exactly 1, but the sides are compared as raw values:
// with 2 against 0 the lamp is dark and the event still goes out. A set latch holds back the event
// while the sides differ and is cleared once they agree. Each rule touches its own latch: under FD
// an LS latch of 1 stays 1, and the other way round. Under option 0, option 3 and unknown values
// no event is sent although the sides differ.
constexpr ExpedCase kExpedCases[] = {
    // EXPED: the lamp, nothing kept in step (no VV either).
    {"exped-on", 0, {.FBW_FCU_EXPED = 1}, 1, {}, {0, 0, 0}},
    {"exped-2-off", 0, {.FBW_FCU_EXPED = 2}, 0, {}, {0, 0, 0}},
    {"exped-ignores-older-value", 0, {.EXPED_FBW = 1}, 0, {}, {0, 0, 0}},
    {"exped-sides-differ-no-sync", 0, {.FBW_VV1 = 1, .FBW_EFIS_L_LS = 1, .FBW_EFIS_L_FD = 1}, 0, {}, {0, 0, 0}},
    // FD: the captain's FD lamp; one event 733 with data 0, even with the captain's on.
    {"fd-captain-on", 1, {.FBW_EFIS_L_FD = 1}, 1, {kSyncFd, 0}, {1, 0, 0}},
    {"fd-captain-off", 1, {.FBW_EFIS_R_FD = 1}, 0, {kSyncFd, 0}, {1, 0, 0}},
    {"fd-captain-2", 1, {.FBW_EFIS_L_FD = 2}, 0, {kSyncFd, 0}, {1, 0, 0}},
    {"fd-latched", 1, {.FBW_EFIS_L_FD = 1, .FBW_FD_SYNC = 1}, 1, {}, {1, 0, 0}},
    {"fd-agree-rearms", 1, {.FBW_EFIS_L_FD = 1, .FBW_EFIS_R_FD = 1, .FBW_FD_SYNC = 1}, 1, {}, {0, 0, 0}},
    {"fd-leaves-ls-latch", 1, {.FBW_EFIS_L_LS = 1, .FBW_LS_SYNC = 1}, 0, {}, {0, 1, 0}},
    {"fd-ignores-older-values", 1, {.FD_FBW = 1}, 0, {}, {0, 0, 0}},
    // LS: the captain's LS lamp and event 734.
    {"ls-captain-on", 2, {.FBW_EFIS_L_LS = 1}, 1, {kSyncLs, 0}, {0, 1, 0}},
    {"ls-captain-off", 2, {.FBW_EFIS_R_LS = 1}, 0, {kSyncLs, 0}, {0, 1, 0}},
    {"ls-latched", 2, {.FBW_EFIS_L_LS = 1, .FBW_LS_SYNC = 1}, 1, {}, {0, 1, 0}},
    {"ls-agree-rearms", 2, {.FBW_EFIS_L_LS = 1, .FBW_EFIS_R_LS = 1, .FBW_LS_SYNC = 1}, 1, {}, {0, 0, 0}},
    {"ls-leaves-fd-latch", 2, {.FBW_EFIS_L_FD = 1, .FBW_FD_SYNC = 1}, 0, {}, {1, 0, 0}},
    {"ls-ignores-older-values", 2, {.LS_FBW = 1}, 0, {}, {0, 0, 0}},
    // Take-off configuration: dark; other values keep the lamp.
    {"to-conf", 3, {.FBW_EFIS_L_LS = 1, .FBW_EFIS_L_FD = 1, .FBW_FCU_EXPED = 1}, 0, {}, {0, 0, 0}},
    {"unknown-keeps", 4, {.FBW_EFIS_L_FD = 1, .FBW_FCU_EXPED = 1}, kEarlier, {}, {0, 0, 0}},
    {"negative-keeps", -1, {.FBW_EFIS_L_FD = 1, .FBW_FCU_EXPED = 1}, kEarlier, {}, {0, 0, 0}},
};

TEST(FbwNewExped, LampAndOneEventPerDisagreement)
{
    for (const ExpedCase& c : kExpedCases) {
        FlybywireState fbw = c.fbw;
        OutputSlots output = earlier_output();
        RecordingSim sim;
        process_fbw_new(fbw, c.EXPEDSTATUS, output, sim);
        // Event number 0 stands for no event, so such a case expects an empty list and not a list
        // holding a zero event.
        const std::vector<Event> expected = c.event.event == 0 ? std::vector<Event>{} : std::vector{c.event};
        EXPECT_EQ(output[exped], c.exped) << c.id;
        EXPECT_EQ(sim.events, expected) << c.id;
        // The VV latch is compared too and stays 0 in all cases, including the one where a VV
        // value is set.
        EXPECT_EQ((std::array{fbw.FBW_FD_SYNC, fbw.FBW_LS_SYNC, fbw.FBW_VV_SYNC}), c.latches) << c.id;
    }
}

// ---- The profile's entry ----

// Over passes of the display entry: one event when the sides fall apart,
// none while they stay apart, one again after they agreed.
TEST(FbwNewDisplayPass, OneEventUntilTheSidesAgree)
{
    constexpr struct {
        const char* id;
        int EXPEDSTATUS;
        int FlybywireState::*captain;
        int FlybywireState::*first_officer;
        std::uint32_t event;
    } kRules[] = {
        {"fd", 1, &FlybywireState::FBW_EFIS_L_FD, &FlybywireState::FBW_EFIS_R_FD, kSyncFd},
        {"ls", 2, &FlybywireState::FBW_EFIS_L_LS, &FlybywireState::FBW_EFIS_R_LS, kSyncLs},
    };
    // Pass 0 falls apart and sends one event, and pass 1 stays apart in silence. In pass 2 the
    // sides trade values, 1 and 0 becoming 0 and 1; they still differ, so nothing is sent. Pass 3
    // agrees and frees the latch, pass 4 sends again, and pass 5 is quiet.
    constexpr struct {
        int captain;
        int first_officer;
        std::size_t events_sent;
    } kPasses[] = {{1, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0}};
    for (const auto& rule : kRules) {
        // A new world per rule starts with clear latches, and keeping it through the passes is
        // what lets a latch set in one pass act on the next.
        ProfileWorld world;
        world.options.EXPEDSTATUS = rule.EXPEDSTATUS;
        FlybywireState& fbw = world.states.of<FlybywireState>();
        for (std::size_t pass = 0; pass < std::size(kPasses); ++pass) {
            fbw.*rule.captain = kPasses[pass].captain;
            fbw.*rule.first_officer = kPasses[pass].first_officer;
            // Cleared before the pass, so the count covers the events of this pass alone.
            world.sim.events.clear();
            fbw_new_display(world.context);
            EXPECT_EQ(world.sim.events, std::vector<Event>(kPasses[pass].events_sent, Event{rule.event, 0}))
                << rule.id << " pass " << pass;
        }
    }
}

// The display entry reads both options and the profile's state and fills
// the context's display model.
TEST(FbwNewDisplayPass, UsesTheContext)
{
    ProfileWorld world;
    FlybywireState& fbw = world.states.of<FlybywireState>();
    // Replaces the whole state, so it has to come before the single FCU values below, which it
    // would otherwise wipe out.
    fbw = kBothSides;
    fbw.FBW_FCU_SPD = 0.78f;
    fbw.FBW_FCU_SPD_MACH = 1;
    fbw.FBW_FCU_HDG = 90.0f;
    fbw.FBW_FCU_ALT = 12000.0f;
    fbw.FBW_FCU_VS = -1200.0f;
    fbw.FBW_FCU_AP1 = 1;
    fbw.FBW_FCU_ATHR = 1;
    fbw.FBW_FCU_SPD_DOT = 1;
    fbw.FBW_FCU_ALT_INC = 1;
    fbw.ANN_FBW = 1;
    // The two options are independent: the EXPED lamp follows the captain's LS while the EFIS
    // slots show the first officer.
    world.options.EXPEDSTATUS = 2;
    world.options.efis_c_status = 2;

    fbw_new_display(world.context);

    // The slots of a fresh world start at 0 here, not at 7, so a 0 can also mean a slot was not
    // written. That holds for FPA, as -1200 lies outside its range, and for the hPa slot below, as
    // 29.92 counts as inHg. The speed of 0.78 leaves 0 for knots and gives 78 for Mach.
    EXPECT_EQ(world.display.output,
              (OutputSlots{0, 78, 90, 12000, -1200, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1000, 0}));
    EXPECT_EQ(world.display.output_EFIS, (EfisSlots{2992, 0, 2, 0, 1, 0, 1, 0, 1, 0, 0}));
    // FD and LS both differ between the sides, 1 against 0 and 0 against 1, but the option names
    // LS, so one LS event goes out and its latch is set. A display pass sends nothing to the panel
    // itself; it fills the display model.
    EXPECT_EQ(world.sim.events, (std::vector<Event>{{kSyncLs, 0}}));
    EXPECT_EQ(fbw.FBW_LS_SYNC, 1);
    EXPECT_TRUE(world.panel.commands.empty());
}

}  // namespace
}  // namespace skarveld::test
