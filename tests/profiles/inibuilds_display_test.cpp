/*
 * Runs the iniBuilds display step on prepared aircraft state and checks the output slots, the EFIS
 * slots and the events it sends. The FCU table covers rounding, blanked values, lamps and the
 * limits that are written back to the aircraft. The EFIS tests put different values on the two
 * sides and look at which side comes out. The last test checks the commands that set-up sends to
 * the panel, where order matters.
 */
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "inibuilds_harness.h"
#include "side_reports.h"

namespace skarveld::test {
namespace {

using Events = std::vector<RecordingSim::Event>;

struct IniWorld : IniHarness {
    // The starting point for the rows below: knots with a fraction, and ANNLT at 1 because 0
    // lights all_on. The speed lives in the identification record, the other values in the
    // aircraft state.
    IniWorld()
    {
        id.A320v2_SPD = 250.7f;
        ini().A320v2_ANNLT = 1;
    }
    int slot(int index) const { return display.output[static_cast<std::size_t>(index)]; }
    // Calls the display step directly, with no message in between, so the state stays as the case
    // arranged it from pass to pass.
    void passes(int count)
    {
        for (int i = 0; i < count; ++i) {
            ini_display(context);
        }
    }
};

struct SlotValue {
    int slot;
    int value;
};

// Only the slots listed are compared, but the events must match in full, so an empty list means
// that nothing may be sent.
struct FcuCase {
    const char* id;
    void (*setup)(IniWorld&);
    int passes;
    // An initializer_list does not own its elements. They live as long as the table that is
    // initialised with them, so a case must not be copied out to outlive it.
    std::initializer_list<SlotValue> slots;
    Events events;
};

TEST(IniDisplay, FcuSlotsAndVerticalLimits)
{
    // Has to be constexpr: the setup lambdas can then use it without capturing, and only a lambda
    // without captures converts to a function pointer.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // The speed value itself selects the window: 0.78 shows as Mach 78 with the speed slot at 0,
    // while exactly 1 shows as neither. FPA goes out in thousandths after rounding to tenths,
    // -2.96 giving -3000. A value beyond its limit is still shown as it is, and the limit is sent
    // to the aircraft on every pass while it stays beyond. NaN fails both comparisons and sends
    // nothing.
    const FcuCase kCases[] = {
        {"knots-floored", [](IniWorld&) {}, 1, {{out_slot::speed, 250}, {out_slot::mach, 0}}, {}},
        {"managed-preset-0", [](IniWorld& w) { w.ini().A320v2_MANAGEDSPD = 1; }, 1, {{out_slot::speed, 0}}, {}},
        {"managed-preset-180",
         [](IniWorld& w) { w.ini().A320v2_MANAGEDSPD = 1, w.ini().A320v2_SPD_dash_update = 180.0f; }, 1,
         {{out_slot::speed, 180}}, {}},
        {"knots-400-shows-0", [](IniWorld& w) { w.id.A320v2_SPD = 400.0f; }, 1, {{out_slot::speed, 0}}, {}},
        {"knots-nan-shows-0", [](IniWorld& w) { w.id.A320v2_SPD = kNaN; }, 1,
         {{out_slot::speed, 0}, {out_slot::mach, 0}}, {}},
        {"mach-fraction",
         [](IniWorld& w) { w.id.A320v2_SPD = 0.78f, w.ini().A320v2_ISINMACH = 1; }, 1,
         {{out_slot::mach, 78}, {out_slot::speed, 0}, {out_slot::is_mach, 1}}, {}},
        {"mach-1-shows-0", [](IniWorld& w) { w.id.A320v2_SPD = 1.0f; }, 1, {{out_slot::mach, 0}}, {}},
        {"heading", [](IniWorld& w) { w.ini().A320v2_HDG = 90, w.ini().A320v2_TRK = 95; }, 1,
         {{out_slot::heading, 90}, {out_slot::trk_fpa_mode, 0}}, {}},
        {"track", [](IniWorld& w) { w.ini().A320v2_HDGTRK = 1, w.ini().A320v2_TRK = 95; }, 1,
         {{out_slot::heading, 95}, {out_slot::trk_fpa_mode, 1}}, {}},
        {"fpa-tenths", [](IniWorld& w) { w.ini().A320v2_FPA = -2.96f; }, 1, {{out_slot::fpa, -3000}}, {}},
        {"altitude-unchecked", [](IniWorld& w) { w.ini().A320v2_ALT = 50100; }, 1, {{out_slot::altitude, 50100}}, {}},
        {"dashes-and-dots-as-published",
         [](IniWorld& w) {
             // Four different numbers, so that crossed slots would show and a flag forced to 1
             // would too.
             w.ini().A320v2_HDGDASH = 2, w.ini().A320v2_SPDDOT = 3, w.ini().A320v2_HDGDOT = 4;
             w.ini().A320v2_ALTDOT = 5;
         },
         1,
         {{out_slot::heading_dashes, 2}, {out_slot::speed_managed, 3}, {out_slot::heading_managed, 4},
          {out_slot::altitude_managed, 5}},
         {}},
        {"loc", [](IniWorld& w) { w.ini().A320v2_LOC = 1; }, 1, {{out_slot::loc, 1}, {out_slot::appr, 0}}, {}},
        {"loc-lit-only-at-1", [](IniWorld& w) { w.ini().A320v2_LOC = 2, w.ini().A320v2_APPR = 1; }, 1,
         {{out_slot::loc, 0}, {out_slot::appr, 1}}, {}},
        {"vs-below-set-back-every-pass", [](IniWorld& w) { w.ini().A320v2_VS = -7000; }, 2,
         {{out_slot::vertical_speed, -7000}}, {{386, -6000}, {386, -6000}}},
        {"vs-above", [](IniWorld& w) { w.ini().A320v2_VS = 6100; }, 1, {}, {{386, 6000}}},
        {"fpa-beyond", [](IniWorld& w) { w.ini().A320v2_FPA = -10.0f; }, 1, {}, {{387, -9900}}},
        {"fpa-above", [](IniWorld& w) { w.ini().A320v2_FPA = 10.0f; }, 1, {{out_slot::fpa, 10000}}, {{387, 9900}}},
        {"fpa-at-the-limit", [](IniWorld& w) { w.ini().A320v2_FPA = 9.9f; }, 1, {{out_slot::fpa, 9900}}, {}},
        {"fpa-nan-not-set", [](IniWorld& w) { w.ini().A320v2_FPA = kNaN; }, 1, {}, {}},
        {"lamps",
         [](IniWorld& w) {
             // The lamps do not share one rule: AP2 at 2 stays dark, while ATHR at 2 is lit.
             // SPDDASH is a float and loses its fraction, 1.5 giving 1.
             w.ini().A320v2_AP1 = 1, w.ini().A320v2_AP2 = 2, w.ini().A320v2_ATHR = 2, w.ini().A320v2_APPR = 1;
             w.ini().A320v2_ALTINC = 1, w.ini().A320v2_VSDASH = 3, w.ini().A320v2_SPDDASH = 1.5f;
         },
         1,
         {{out_slot::ap1, 1}, {out_slot::ap2, 0}, {out_slot::athr, 1}, {out_slot::appr, 1},
          {out_slot::alt_increment, 1000}, {out_slot::vs_mode, 3}, {out_slot::speed_dashes, 1},
          {out_slot::all_on, 0}},
         {}},
        {"all-on", [](IniWorld& w) { w.ini().A320v2_ANNLT = 0; }, 1, {{out_slot::all_on, 1}}, {}},
        {"exped", [](IniWorld& w) { w.ini().A320v2_EXPED = 1, w.ini().INI_BEL_ALT = 0; }, 1,
         {{out_slot::exped, 1}}, {}},
        {"beluga-exped-is-its-lamp", [](IniWorld& w) { w.id.INI_BEL = 1, w.ini().A320v2_EXPED = 1; }, 1,
         {{out_slot::exped, 0}}, {}},
        {"rr-variant-lamp-on", [](IniWorld& w) { w.id.INI_RR = 1, w.ini().INI_BEL_ALT = 1; }, 1,
         {{out_slot::exped, 1}}, {}},
        {"fd-first-officer-set-every-pass",
         [](IniWorld& w) { w.options.EXPEDSTATUS = 1, w.ini().A320v2_FD1 = 1; }, 2, {{out_slot::exped, 1}},
         {{415, 0}, {415, 0}}},
        {"ls-first-officer-off", [](IniWorld& w) { w.options.EXPEDSTATUS = 2, w.ini().A320v2_LS2 = 1; }, 1,
         {{out_slot::exped, 0}}, {{421, 0}}},
        {"takeoff-config-dark", [](IniWorld& w) { w.options.EXPEDSTATUS = 3, w.ini().A320v2_EXPED = 1; }, 1,
         {{out_slot::exped, 0}}, {}},
    };
    for (const FcuCase& c : kCases) {
        IniWorld w;
        // Filled before the pass, so a slot that is never written reads 7 and cannot pass for an
        // expected 0.
        w.display.output.fill(7);
        c.setup(w);
        w.passes(c.passes);
        for (const SlotValue& s : c.slots) {
            EXPECT_EQ(w.slot(s.slot), s.value) << c.id << " slot " << s.slot;
        }
        EXPECT_EQ(w.sim.events, c.events) << c.id;
    }
}

TEST(IniDisplay, EfisShowsTheChosenSideWithInhgRoundedDown)
{
    const struct {
        const char* id;
        int efis_c_status;
        float first_officer_inhg;
        // In order: inHg, hPa, barometer mode, FD, LS, CSTR, WPT, VORD, NDB, ARPT and unit. The
        // unit comes last although it is a barometer value.
        EfisSlots expected;
    } kCases[] = {
        {"both-sides-show-captain", 0, 29.916f, {2992, 1013, 1, 1, 0, 1, 0, 0, 0, 1, 1}},
        {"first-officer-floored", 2, 29.916f, {2991, 1016, 2, 0, 1, 0, 1, 1, 1, 0, 0}},
        {"float-just-below-a-hundredth", 2, 29.99f, {2999, 1016, 2, 0, 1, 0, 1, 1, 1, 0, 0}},
    };
    for (const auto& c : kCases) {
        IniWorld w;
        InibuildsState& i = w.ini();
        i.INI_EFIS_BARO_HG = 29.92f, i.INI_EFIS_BARO_HPA = 1013.2f, i.INI_EFIS_BAROMODE = 1, i.INI_EFIS_HGHPA = 1;
        i.A320v2_FD1 = 1, i.INI_EFIS_CSTR = 1, i.INI_EFIS_ARPT = 1;
        // The barometer mode 3 given here comes out as 2 in the slots.
        i.INI_ECAM_BARO_HG = c.first_officer_inhg, i.INI_ECAM_BARO_HPA = 1015.5f, i.INI_ECAM_BAROMODE = 3;
        i.A320v2_LS2 = 1, i.INI_ECAM_WPT = 1, i.INI_ECAM_VORD = 1, i.INI_ECAM_NDB = 1;
        w.options.efis_c_status = c.efis_c_status;
        w.passes(1);
        EXPECT_EQ(w.display.output_EFIS, c.expected) << c.id;
    }
}

// Both sides' values from their sources: the barometers from the
// simulation variables, the rest from the module's areas.
TEST(IniDisplay, EachSideShowsItsOwnValues)
{
    // Numbers in the tens mark the captain's values and those in the twenties the first officer's,
    // so a value taken from the wrong side or the wrong source is recognisable in the result.
    constexpr Reported kSides[] = {
        variable_value("KOHLSMAN SETTING HG:1", 29.92),
        variable_value("KOHLSMAN SETTING MB:1", 1013.2),
        area_value("Brindlecove_INI_EFIS_BAROMODE_OUT", 1),
        area_value("Brindlecove_INI_EFIS_HGHPA_OUT", 0),
        area_value("Brindlecove_A320v2_FD1", 11),
        area_value("Brindlecove_A320v2_LS1", 12),
        area_value("Brindlecove_INI_EFIS_CSTR_OUT", 13),
        area_value("Brindlecove_INI_EFIS_WPT_OUT", 14),
        area_value("Brindlecove_INI_EFIS_VORD_OUT", 15),
        area_value("Brindlecove_INI_EFIS_NDB_OUT", 16),
        area_value("Brindlecove_INI_EFIS_ARPT_OUT", 17),
        variable_value("KOHLSMAN SETTING HG:2", 29.916),
        variable_value("KOHLSMAN SETTING MB:2", 1015.5),
        area_value("Brindlecove_INI_ECAM_BAROMODE_OUT", 3),
        area_value("Brindlecove_INI_ECAM_HGHPA_OUT", 1),
        area_value("Brindlecove_A320v2_FD2", 21),
        area_value("Brindlecove_A320v2_LS2", 22),
        area_value("Brindlecove_INI_ECAM_CSTR_OUT", 23),
        area_value("Brindlecove_INI_ECAM_WPT_OUT", 24),
        area_value("Brindlecove_INI_ECAM_VORD_OUT", 25),
        area_value("Brindlecove_INI_ECAM_NDB_OUT", 26),
        area_value("Brindlecove_INI_ECAM_ARPT_OUT", 27),
    };
    // The first set is the captain's, the second the first officer's.
    expect_each_side_shown<IniWorld>(kSides, EfisSlots{2992, 1013, 1, 11, 12, 13, 14, 15, 16, 17, 0},
                                     EfisSlots{2991, 1016, 2, 21, 22, 23, 24, 25, 26, 27, 1});
}

// Every window enabled, the standard barometer range, and 0 ft as the
// lowest altitude.
TEST(IniInit, SetUpCommandsInOrder)
{
    // A plain profile world is enough, since set-up is called directly and no aircraft state has
    // to be arranged.
    ProfileWorld world;
    INI_init(world.context);
    const std::vector<std::string> expected = {
        "7,", "Q399,", "K100,", "-99,",   "+10,",   "n49000,", "b0,",   "[6000,", "]-6000,", "Z9900,", "X-9900,",
        "&,", "O,",    "I,",    "Y,",     "W,",     "}2799,",  "(3201,", "$948,",  "=1084,",  "%0,",
    };
    // The bounds of 6000 and 9900 are the ones the display step enforces above, and 49000 is where
    // the altitude knob stops, so a changed bound has to be changed in each place.
    EXPECT_EQ(world.panel.commands, expected);
    EXPECT_TRUE(world.sim.events.empty());
}

}  // namespace
}  // namespace skarveld::test
