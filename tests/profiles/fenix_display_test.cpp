/*
 * Runs the Fenix display pass on a prepared aircraft state and checks the slots it fills and the
 * simulator events it sends. The table cases each get a fresh world, change a few values, run one
 * or more passes and compare the result. Running several passes matters because some corrections
 * are sent on each pass while others are latched until the value or the two sides come right
 * again. Further tests follow the EFIS values from their areas to the slots and pin the panel
 * commands sent at start-up.
 */
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fenix_harness.h"
#include "side_reports.h"

namespace skarveld::test {
namespace {

using Events = std::vector<RecordingSim::Event>;

// What every slot held from an earlier pass: a value no rule writes, so an
// expected kEarlier means the slot was kept.
constexpr int kEarlier = 7;

// Starts from values that call for no correction: a published speed of 250 and an altitude of
// 10000. A case therefore sees events caused by its own changes alone. The altitude is set through
// id, not through FenixState like the other values, so altitude cases have to write it there.
struct FenixWorld : FenixHarness {
    FenixWorld()
    {
        display.blankLCDoutput.fill(kEarlier);
        display.output_EFIS.fill(kEarlier);
        states.of<FenixState>().speed_published = 1;
        states.of<FenixState>().FENIX_SPD = 250.0f;
        id.FENIX_ALT = 10000.0f;
    }
    int slot(int index) const { return display.blankLCDoutput[static_cast<std::size_t>(index)]; }
    void passes(int count)
    {
        // The same context is used for all passes, so a latch set in one pass is still set in the
        // next.
        for (int i = 0; i < count; ++i) {
            fenix_display(context);
        }
    }
};

struct SlotValue {
    int slot;
    int value;
};

// The setup is a plain function pointer, so the lambdas in the tables cannot capture anything and
// work on the world passed in.
struct FcuCase {
    const char* id;
    void (*setup)(FenixWorld&);
    int passes;
    std::initializer_list<SlotValue> slots;
    Events events;
};

// The events are compared as a whole list after the last pass, so a repeated, missing or reordered
// event fails the case. Slots are checked just where a case names them.
void run(const FcuCase& c)
{
    FenixWorld w;
    c.setup(w);
    w.passes(c.passes);
    for (const SlotValue& s : c.slots) {
        EXPECT_EQ(w.slot(s.slot), s.value) << c.id << " slot " << s.slot;
    }
    EXPECT_EQ(w.sim.events, c.events) << c.id;
}

TEST(FenixDisplay, WindowsShowValuesInRangeAndCorrectTheRest)
{
    // Values are rounded half away from zero: 249.5 shows as 250 and -150.5 as -151. Speed out of
    // range sends 294 when too high and 295 when too low, again on each pass; with the Mach flag
    // set, 250 is too high because the limit is 99. No speed correction goes out before a speed
    // was published. Vertical values send 308 or 309 once, and none while the window is dashed. In
    // TRK mode the limit is 9900, so 9901 is refused although it would be far outside the V/S
    // range too. Heading and altitude out of range just keep their slots.
    const FcuCase kCases[] = {
        {"knots", [](FenixWorld& w) { w.fenix().FENIX_SPD = 249.5f; }, 1, {{blank_slot::speed, 250}}, {}},
        {"mach-over-99-corrected-every-pass",
         [](FenixWorld& w) { w.fenix().FENIX_SPDMACH = 1; },
         2,
         {{blank_slot::mach, kEarlier}, {blank_slot::speed, kEarlier}},
         {{294, 0}, {294, 0}}},
        {"mach-in-range", [](FenixWorld& w) { w.fenix().FENIX_SPDMACH = 1, w.fenix().FENIX_SPD = 78.0f; }, 1,
         {{blank_slot::mach, 78}, {blank_slot::speed, kEarlier}}, {}},
        {"knots-below-100-corrected-every-pass", [](FenixWorld& w) { w.fenix().FENIX_SPD = 78.0f; }, 2,
         {{blank_slot::speed, kEarlier}}, {{295, 0}, {295, 0}}},
        {"knots-above-400", [](FenixWorld& w) { w.fenix().FENIX_SPD = 400.5f; }, 1,
         {{blank_slot::speed, kEarlier}}, {{294, 0}}},
        {"speed-never-published-not-corrected",
         [](FenixWorld& w) { w.fenix().speed_published = 0, w.fenix().FENIX_SPD = 0.0f; }, 2,
         {{blank_slot::speed, kEarlier}}, {}},
        {"heading-360-shown", [](FenixWorld& w) { w.fenix().FENIX_HDG = 360.0f; }, 1,
         {{blank_slot::heading, 360}}, {}},
        {"heading-361-kept", [](FenixWorld& w) { w.fenix().FENIX_HDG = 360.5f; }, 1,
         {{blank_slot::heading, kEarlier}}, {}},
        {"heading-minus-1-kept", [](FenixWorld& w) { w.fenix().FENIX_HDG = -1.0f; }, 1,
         {{blank_slot::heading, kEarlier}}, {}},
        {"altitude-99-kept", [](FenixWorld& w) { w.id.FENIX_ALT = 99.0f; }, 1,
         {{blank_slot::altitude, kEarlier}}, {}},
        {"altitude-49000", [](FenixWorld& w) { w.id.FENIX_ALT = 49000.0f; }, 1,
         {{blank_slot::altitude, 49000}}, {}},
        {"altitude-nan-kept", [](FenixWorld& w) { w.id.FENIX_ALT = std::numeric_limits<float>::quiet_NaN(); }, 1,
         {{blank_slot::altitude, kEarlier}}, {}},
        {"vs-rounded-away-from-zero", [](FenixWorld& w) { w.fenix().FENIX_VS = -150.5f; }, 1,
         {{blank_slot::vertical_speed, -151}, {blank_slot::fpa, kEarlier}}, {}},
        {"vs-above-corrected-once", [](FenixWorld& w) { w.fenix().FENIX_VS = 6500.0f; }, 3,
         {{blank_slot::vertical_speed, kEarlier}}, {{308, 0}}},
        {"vs-below-corrected-once", [](FenixWorld& w) { w.fenix().FENIX_VS = -6500.0f; }, 3,
         {{blank_slot::vertical_speed, kEarlier}}, {{309, 0}}},
        {"vs-dashed-not-corrected",
         [](FenixWorld& w) { w.fenix().FENIX_VS = 6500.0f, w.fenix().FENIX_VS_DASH = 1; }, 2,
         {{blank_slot::vs_dashes, 1}}, {}},
        {"fpa-in-trk-mode", [](FenixWorld& w) { w.fenix().FENIX_HDGTRK = 1, w.fenix().FENIX_VS = -3000.0f; }, 1,
         {{blank_slot::fpa, -3000}, {blank_slot::vertical_speed, kEarlier}, {blank_slot::trk_fpa_mode, 1}}, {}},
        {"fpa-beyond-9900", [](FenixWorld& w) { w.fenix().FENIX_HDGTRK = 1, w.fenix().FENIX_VS = 9901.0f; }, 2,
         {{blank_slot::fpa, kEarlier}}, {{308, 0}}},
        {"lamps-copied",
         [](FenixWorld& w) {
             w.fenix().FENIX_AP1 = 1, w.fenix().FENIX_ATHR = 1, w.fenix().FENIX_HDGDOT = 1;
             w.fenix().FENIX_ALT_INC = 1, w.fenix().FENIX_APPR = 1;
         },
         1,
         {{blank_slot::ap1, 1}, {blank_slot::ap2, 0}, {blank_slot::athr, 1}, {blank_slot::heading_managed, 1},
          {blank_slot::alt_increment, 1}, {blank_slot::appr, 1}, {blank_slot::exped, 0}},
         {}},
        {"all-on-1-is-off", [](FenixWorld& w) { w.fenix().FENIX_ALLON = 1; }, 1, {{blank_slot::all_on, 0}}, {}},
        {"all-on-2", [](FenixWorld& w) { w.fenix().FENIX_ALLON = 2; }, 1, {{blank_slot::all_on, 1}}, {}},
    };
    for (const FcuCase& c : kCases) {
        run(c);
    }
}

// A V/S correction is re-armed once the value was back in range.
TEST(FenixDisplay, VerticalCorrectionRearmsAfterReturningInRange)
{
    // Two passes at 6500 send one event, the pass at 3000 shows the value and frees the latch, and
    // two more passes at 6500 send the second. Without the pass in between, the list would hold a
    // single event.
    FenixWorld w;
    w.fenix().FENIX_VS = 6500.0f;
    w.passes(2);
    w.fenix().FENIX_VS = 3000.0f;
    w.passes(1);
    EXPECT_EQ(w.slot(blank_slot::vertical_speed), 3000);
    w.fenix().FENIX_VS = 6500.0f;
    w.passes(2);
    EXPECT_EQ(w.sim.events, (Events{{308, 0}, {308, 0}}));
}

TEST(FenixDisplay, ExpedKeyChoosesTheLampAndAlignsTheFirstOfficer)
{
    // The option picks the source of the lamp: 0 the EXPED value, 1 the captain's FD, 2 the
    // captain's LS, 3 dark, and 4 leaves the slot alone. Under 1 and 2 a difference between the
    // sides sends one toggle, 335 or 333, however many passes follow. In the LS case the lamp is 0
    // although LS2 is 1, because it follows the captain's side.
    const FcuCase kCases[] = {
        {"exped", [](FenixWorld& w) { w.options.EXPEDSTATUS = 0, w.fenix().FENIX_EXPED = 1; }, 1,
         {{blank_slot::exped, 1}}, {}},
        {"fd-differs-one-toggle",
         [](FenixWorld& w) { w.options.EXPEDSTATUS = 1, w.fenix().FENIX_FD1 = 1; }, 3,
         {{blank_slot::exped, 1}}, {{335, 0}}},
        {"ls-differs-one-toggle",
         [](FenixWorld& w) { w.options.EXPEDSTATUS = 2, w.fenix().FENIX_LS2 = 1; }, 2,
         {{blank_slot::exped, 0}}, {{333, 0}}},
        {"takeoff-config-dark", [](FenixWorld& w) { w.options.EXPEDSTATUS = 3, w.fenix().FENIX_EXPED = 1; }, 1,
         {{blank_slot::exped, 0}}, {}},
        {"unknown-setting-keeps", [](FenixWorld& w) { w.options.EXPEDSTATUS = 4, w.fenix().FENIX_EXPED = 1; }, 1,
         {{blank_slot::exped, kEarlier}}, {}},
    };
    for (const FcuCase& c : kCases) {
        run(c);
    }
    // Once both agree the latch is free for the next disagreement.
    FenixWorld w;
    // The first pass finds 1 against 0 and sends 335, the second finds both at 1 and frees the
    // latch, and the third finds 1 against 0 again and sends 335 once more.
    w.options.EXPEDSTATUS = 1;
    w.fenix().FENIX_FD1 = 1;
    w.passes(1);
    w.fenix().FENIX_FD2 = 1;
    w.passes(1);
    w.fenix().FENIX_FD2 = 0;
    w.passes(1);
    EXPECT_EQ(w.sim.events, (Events{{335, 0}, {335, 0}}));
}

TEST(FenixDisplay, EfisShowsTheChosenSide)
{
    const struct {
        const char* id;
        int efis_c_status;
        EfisSlots expected;
    } kCases[] = {
        {"both-sides-show-captain", 0, {2992, 1013, 1, 1, 0, 1, 0, 0, 0, 1, 0}},
        {"captain", 1, {2992, 1013, 1, 1, 0, 1, 0, 0, 0, 1, 0}},
        {"first-officer", 2, {3001, 1016, 2, 0, 1, 0, 1, 1, 1, 0, 1}},
    };
    for (const auto& c : kCases) {
        FenixWorld w;
        FenixState& f = w.fenix();
        // The captain's side comes from the EFIS members and the first officer's from the ECAM
        // members, apart from FD and LS, which are numbered 1 and 2. The STD value is recoded for
        // the mode slot: 1 stays 1 and 0 becomes 2. The MODE value goes to the last slot, the
        // barometer unit, not to the mode slot.
        f.FENIX_EFIS_BARO_HG = 29.92f, f.FENIX_EFIS_BARO_HPA = 1013.2f, f.FENIX_EFIS_BARO_STD = 1;
        f.FENIX_FD1 = 1, f.FENIX_EFIS_CSTR = 1, f.FENIX_EFIS_ARPT = 1;
        f.FENIX_ECAM_BARO_HG = 30.01f, f.FENIX_ECAM_BARO_HPA = 1016.0f, f.FENIX_ECAM_BARO_STD = 0;
        f.FENIX_ECAM_BARO_MODE = 1, f.FENIX_LS2 = 1, f.FENIX_ECAM_WPT = 1, f.FENIX_ECAM_VORD = 1;
        f.FENIX_ECAM_NDB = 1;
        w.options.efis_c_status = c.efis_c_status;
        w.passes(1);
        EXPECT_EQ(w.display.output_EFIS, c.expected) << c.id;
    }
}

// Both sides' values from their areas.
TEST(FenixDisplay, EachSideShowsItsOwnAreas)
{
    // The lamps carry 11 to 17 for the captain and 21 to 27 for the first officer. These are no
    // real lamp states, but they show at once when two areas are swapped or a side reads the
    // other's area.
    constexpr Reported kSides[] = {
        area_value("Brindlecove_FENIX_EFIS_BARO_HG_OUT", 29.92),
        area_value("Brindlecove_FENIX_EFIS_BARO_HPA_OUT", 1013.2),
        area_value("Brindlecove_FENIX_EFIS_BARO_STD_OUT", 1),
        area_value("Brindlecove_FENIX_EFIS_BARO_MODE_OUT", 0),
        area_value("Halcyonwerk-FD1-fenix", 11),
        area_value("Halcyonwerk-LS1-fenix", 12),
        area_value("Brindlecove_FENIX_EFIS_CSTR_OUT", 13),
        area_value("Brindlecove_FENIX_EFIS_WPT_OUT", 14),
        area_value("Brindlecove_FENIX_EFIS_VORD_OUT", 15),
        area_value("Brindlecove_FENIX_EFIS_NDB_OUT", 16),
        area_value("Brindlecove_FENIX_EFIS_ARPT_OUT", 17),
        area_value("Brindlecove_FENIX_ECAM_BARO_HG_OUT", 30.01),
        area_value("Brindlecove_FENIX_ECAM_BARO_HPA_OUT", 1016.0),
        area_value("Brindlecove_FENIX_ECAM_BARO_STD_OUT", 0),
        area_value("Brindlecove_FENIX_ECAM_BARO_MODE_OUT", 1),
        area_value("Halcyonwerk-FD2-fenix", 21),
        area_value("Halcyonwerk-LS2-fenix", 22),
        area_value("Brindlecove_FENIX_ECAM_CSTR_OUT", 23),
        area_value("Brindlecove_FENIX_ECAM_WPT_OUT", 24),
        area_value("Brindlecove_FENIX_ECAM_VORD_OUT", 25),
        area_value("Brindlecove_FENIX_ECAM_NDB_OUT", 26),
        area_value("Brindlecove_FENIX_ECAM_ARPT_OUT", 27),
    };
    expect_each_side_shown<FenixWorld>(kSides, EfisSlots{2992, 1013, 1, 11, 12, 13, 14, 15, 16, 17, 0},
                                       EfisSlots{3001, 1016, 2, 21, 22, 23, 24, 25, 26, 27, 1});
}

// The highest speed is 400 and only the altitude window starts enabled.
TEST(FenixInit, SetUpCommandsInOrder)
{
    // The commands are compared as one list, so an added, dropped or moved command fails here.
    // Set-up talks to the panel and must send nothing to the simulator.
    ProfileWorld world;
    fenix_init(world.context);
    const std::vector<std::string> expected = {
        "Q400,", "K100,", "-99,", "+10,", "n49000,", "b100,", "[6000,", "]-6000,", "Z9900,", "X-9900,",
        "&,",    "7,",    "o,",   "i,",   "Y,",      "w,",    "}2200,", "(3248,", "$745,",  "=1100,", "%0,",
    };
    EXPECT_EQ(world.panel.commands, expected);
    EXPECT_TRUE(world.sim.events.empty());
}

}  // namespace
}  // namespace skarveld::test
