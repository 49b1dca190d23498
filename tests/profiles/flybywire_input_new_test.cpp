/*
 * Presses panel codes on the newer FlyByWire variant and compares the simulator events it sends,
 * in order and with their payloads. A row arranges the aircraft's values, the options or what was
 * last shown, presses its codes in turn and lists the events expected. A knob code with a value
 * after the comma comes from new firmware and carries the target; a bare code makes the profile
 * compute the step itself or hand it to the aircraft. Where the press must also leave state
 * behind, as with ZOOM, the altitude shown or the display resend, a test drives the harness
 * directly.
 */
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "flybywire_harness.h"

namespace skarveld::test {
namespace {

using Arrange = void (*)(FbwNewHarness&);
using Case = InputCase<FbwNewHarness>;

// This variant writes no simulation variable: the cases expect none.
constexpr auto run_all = &run_cases<FbwNewHarness>;

// A side setting outside 0 to 2: the side rule sends to both sides, the
// each-side rule to neither.
void unknown_sides(FbwNewHarness& h)
{
    h.options.efis_c_status = 3;
}

// A sample of the codes that react as in the older variant, and codes
// between this variant's rows that react to nothing.
TEST(FbwNewInput, OlderVariantsReactions)
{
    // Several codes are pressed on one aircraft, so the list must hold each reaction in the order
    // of the codes. An empty list is a real check too: the row fails as soon as a code such as 5
    // or 105 sends something.
    run_all({
        {"hdg-spd-push-pull", nothing, {"1", "2", "11", "12"}, {{208, 0}, {207, 0}, {215, 0}, {214, 0}}},
        {"alt-push-pull", nothing, {"15", "16"}, {{217, 0}, {216, 0}}},
        {"knobs-with-values", [](FbwNewHarness& h) { h.shown.speed = 251.0f; }, {"3,275", "14,250", "21,1500"},
         {{339, 275}, {338, 250}, {340, 1500}}},
        {"vs-push-pull", nothing, {"19", "20"}, {{219, 0}, {218, 0}}},
        {"fcu-buttons", nothing, {"50", "53", "55", "57", "58"}, {{211, 0}, {209, 0}, {220, 0}, {225, 0}, {275, 0}}},
        {"chrono-by-side", first_officer, {"61"}, {{529, 0}}},
        {"no-reaction", nothing, {"5", "23", "49", "89", "93", "96", "100", "105", "955", "958", "966", "973", "983"},
         {}},
    });
}

// The heading, speed and V/S knobs read this variant's own FCU values: the
// older variant's areas, which it no longer asks for, hold 0 or whatever
// they last held, and say nothing.
TEST(FbwNewInput, KnobsReadThisVariantsFcu)
{
    // This flag decides what event 340 carries: feet per minute, or tenths of a degree in TRK-FPA.
    // The panel's -2500 is -2.5 degrees and becomes -25; 1999 becomes 19, because the remainder is
    // cut and not rounded.
    const Arrange trk_fpa = [](FbwNewHarness& h) { h.fbw().FBW_FCU_HDG_TRK = 1; };
    run_all({
        // The angle in the module's tenths of a degree, not the panel's
        // degrees times 1000.
        {"trk-fpa-new-firmware", trk_fpa, {"21,-2500", "22,1999"}, {{340, -25}, {340, 19}}},
        {"trk-fpa-old-firmware-steps-the-angle", [](FbwNewHarness& h) {
             h.fbw().FBW_FCU_HDG_TRK = 1;
             // The same angle in two units: degrees here, thousandths of a degree in fpa_now. One
             // step down is 0.1 degree, so -0.5 becomes -0.6 and is sent as -6.
             h.fbw().FBW_FCU_VS = -0.5f;
             h.shown.fpa_now = -500.0f;
         },
         {"22"}, {{340, -6}}},
        {"hdg-vs-despite-older-trk", [](FbwNewHarness& h) { h.fbw().TRK_FBW = 1; }, {"21,1500"}, {{340, 1500}}},
        {"vs-old-firmware-steps-the-value", [](FbwNewHarness& h) {
             // A value here is what lets the profile compute the step: -500 plus 100 gives -400.
             // The next row leaves it unset and fills only the older VS_FBW, so the aircraft's own
             // step events 212 and 213 go out.
             h.fbw().FBW_FCU_VS = -500.0f;
             h.shown.vertical_speed_now = -500.0f;
         },
         {"21"}, {{340, -400}}},
        {"vs-without-target-steps-aircraft", [](FbwNewHarness& h) { h.fbw().VS_FBW = -500.0f; }, {"21", "22"},
         {{212, 0}, {213, 0}}},
        {"mach-new-firmware", [](FbwNewHarness& h) {
             h.fbw().FBW_FCU_SPD_MACH = 1;
             h.shown.mach = 78.0f;
         },
         {"14,77"}, {{338, 77}}},
        {"mach-old-firmware-steps-the-mach", [](FbwNewHarness& h) {
             h.fbw().FBW_FCU_SPD_MACH = 1;
             // Mach is held in hundredths, so 78 is Mach 0.78 and one step up sends 79.
             h.shown.mach = 78.0f;
         },
         {"13"}, {{338, 79}}},
        {"knots-despite-older-mach", [](FbwNewHarness& h) {
             // Set only to show that it is ignored. If it were read, the knob would step a Mach
             // number and not take 250 knots to 251.
             h.fbw().ISINMACH_FBW = 1;
             h.shown.speed = 250.0f;
         },
         {"13"}, {{338, 251}}},
        {"speed-dashed-steps-aircraft", [](FbwNewHarness& h) { h.fbw().FBW_FCU_SPD_DASH = 1; }, {"13", "14"},
         {{203, 0}, {204, 0}}},
        {"speed-despite-older-dashes", [](FbwNewHarness& h) {
             // In the older variant -1 means a dashed window and turns the knob into an aircraft
             // step, 204. Here the shown 250 must still be stepped to 249.
             h.fbw().SPD_FBW = -1.0f;
             h.shown.speed = 250.0f;
         },
         {"14"}, {{338, 249}}},
        {"heading-dashed-steps-aircraft", [](FbwNewHarness& h) { h.fbw().FBW_FCU_HDG_DASH = 1; }, {"3", "4"},
         {{205, 0}, {206, 0}}},
        {"heading-despite-older-dashes", [](FbwNewHarness& h) {
             h.fbw().HDG_FBW = -1.0f;
             h.shown.heading_or_track = 100.0f;
         },
         {"3"}, {{339, 101}}},
        {"heading-new-firmware-despite-dashes", [](FbwNewHarness& h) { h.fbw().FBW_FCU_HDG_DASH = 1; }, {"3,10"},
         {{339, 10}}},
    });
}

TEST(FbwNewInput, AltitudeKnob)
{
    // Event 727 carries the altitude in whole feet: 11900.9 is sent as 11900. Stepped targets stay
    // within 100 and 49000, so 48500 plus 1000 ends at 49000 and 150 less 100 ends at 100.
    run_all({
        {"new-firmware-value", nothing, {"17,12000", "18,11900.9"}, {{727, 12000}, {727, 11900}}},
        {"old-1000-capped", [](FbwNewHarness& h) {
             h.fbw().FBW_FCU_ALT = 48500.0f;
             h.fbw().FBW_FCU_ALT_INC = 1;
         },
         {"17"}, {{727, 49000}}},
        {"old-100", [](FbwNewHarness& h) { h.fbw().FBW_FCU_ALT = 48500.0f; }, {"17", "18"},
         {{727, 48600}, {727, 48400}}},
        // The FCU's altitude is the base, not the one last shown, and the
        // module's flag, not the older variant's increment, chooses the step.
        {"old-from-fcu-own-flag", [](FbwNewHarness& h) {
             // The three numbers tell the possible sources apart. 5000 less 100 is 4900; a step
             // from the altitude shown would give 8900, and the older increment of 1000 would give
             // 4000.
             h.fbw().FBW_FCU_ALT = 5000.0f;
             h.fbw().ALTINC_FBW = 1000;
             h.shown.altitude = 9000.0f;
         },
         {"18"}, {{727, 4900}}},
        {"old-floored-at-100", [](FbwNewHarness& h) { h.fbw().FBW_FCU_ALT = 150.0f; }, {"18"}, {{727, 100}}},
    });
}

// The altitude shown must take the new target during the press itself, after the cap: 48500 plus
// 1000 is shown as 49000, the same figure that the event carries.
TEST(FbwNewInput, AltitudeKnobKeepsTheStepShown)
{
    FbwNewHarness h;
    h.fbw().FBW_FCU_ALT = 48500.0f;
    h.fbw().FBW_FCU_ALT_INC = 1;
    h.press("17");
    EXPECT_EQ(h.shown.altitude, 49000.0f);
}

TEST(FbwNewInput, AltitudeIncrement)
{
    // With the flag set the step is 1000 ft, otherwise 100 ft. Codes 98 and 99 report the switch
    // position and send only when it disagrees with this flag, so each pair of presses yields a
    // single event, carrying the position to change to.
    const Arrange thousands = [](FbwNewHarness& h) { h.fbw().FBW_FCU_ALT_INC = 1; };
    run_all({
        {"switch", nothing, {"59", "60"}, {{728, 0}, {728, 1}}},
        {"reports-while-100", nothing, {"98", "99"}, {{728, 1}}},
        {"reports-while-1000", thousands, {"98", "99"}, {{728, 0}}},
    });
}

TEST(FbwNewInput, ExpedKey)
{
    // EXPEDSTATUS decides what code 54 does: by default it sends 224, 1 acts on the flight
    // directors, 2 on the LS buttons and 3 sends the take-off config event. A setting such as 4
    // must send nothing rather than fall back to the default.
    run_all({
        {"exped", nothing, {"54"}, {{224, 0}}},
        {"take-off-config", [](FbwNewHarness& h) { h.options.EXPEDSTATUS = 3; }, {"54"}, {{620, 1}}},
        {"unknown-setting", [](FbwNewHarness& h) { h.options.EXPEDSTATUS = 4; }, {"54"}, {}},
        // Both sides whatever the side setting; the first officer's only
        // while the two agree.
        {"fd-agree", [](FbwNewHarness& h) {
             h.options.EXPEDSTATUS = 1;
             captain(h);
         },
         {"54"}, {{706, 0}, {705, 0}}},
        {"fd-differ", [](FbwNewHarness& h) {
             h.options.EXPEDSTATUS = 1;
             // The right director is on and the left one off, so the sides differ and only the
             // captain's 705 is sent. The payload is 0 whatever the states are, so the event does
             // not say which state is wanted.
             h.fbw().FBW_EFIS_R_FD = 1;
         },
         {"54"}, {{705, 0}}},
        {"ls-agree", [](FbwNewHarness& h) {
             h.options.EXPEDSTATUS = 2;
             h.fbw().FBW_EFIS_L_LS = 1;
             h.fbw().FBW_EFIS_R_LS = 1;
         },
         {"54"}, {{708, 0}, {707, 0}}},
        {"ls-differ", [](FbwNewHarness& h) {
             h.options.EXPEDSTATUS = 2;
             h.fbw().FBW_EFIS_L_LS = 1;
         },
         {"54"}, {{707, 0}}},
    });
}

// The side rule, the captain's event first with both sides.
TEST(FbwNewInput, EfisButtons)
{
    // The captain's event has the odd number and the first officer's the next one up. The EXPED
    // key sends the FD and LS pairs in the opposite order, so the order belongs to the button and
    // not to the pair of events.
    run_all({
        {"fd-both", nothing, {"62"}, {{705, 0}, {706, 0}}},
        {"fd-captain", captain, {"62"}, {{705, 0}}},
        {"fd-first-officer", first_officer, {"62"}, {{706, 0}}},
        {"fd-unknown-sides-both", unknown_sides, {"62"}, {{705, 0}, {706, 0}}},
        {"ls-cstr-wpt-both", nothing, {"63", "64", "65"},
         {{707, 0}, {708, 0}, {709, 0}, {710, 0}, {711, 0}, {712, 0}}},
        {"vord-ndb-arpt-captain", captain, {"66", "67", "68"}, {{713, 0}, {715, 0}, {717, 0}}},
        {"vord-ndb-arpt-first-officer", first_officer, {"66", "67", "68"}, {{714, 0}, {716, 0}, {718, 0}}},
    });
}

// The each-side rule: the first officer's event first.
TEST(FbwNewInput, BaroControls)
{
    // A baro mode of 2 means that side is in STD, where the knob must not change its setting.
    const Arrange right_std = [](FbwNewHarness& h) { h.fbw().FBW_EFIS_R_BAROMODE = 2; };
    // The value, not the code, tells the unit: 2992 is hundredths of an inch, while 2000 still
    // counts as hPa. The event carries sixteenths of a hPa, so 1013 gives 16208 and 2000 gives
    // 32000. For 2992 this variant sends 16213 where the older one sends 16211, so the two
    // conversions cannot be swapped.
    run_all({
        {"knob-inhg-both", nothing, {"101,2992"}, {{702, 16213}, {701, 16213}}},
        {"knob-hpa-both", nothing, {"102,1013"}, {{702, 16208}, {701, 16208}}},
        {"knob-2000-is-hpa", captain, {"101,2000"}, {{701, 32000}}},
        {"knob-first-officer", first_officer, {"101,2992"}, {{702, 16213}}},
        {"knob-skips-side-in-std", right_std, {"101,2992"}, {{701, 16213}}},
        {"knob-captain-side-in-std", [](FbwNewHarness& h) {
             captain(h);
             // The only side selected is in STD, so nothing remains to be sent.
             h.fbw().FBW_EFIS_L_BAROMODE = 2;
         },
         {"102,1013"}, {}},
        {"knob-unknown-sides", unknown_sides, {"101,2992"}, {}},
        {"pull-push-both", nothing, {"69", "70"}, {{738, 0}, {736, 0}, {739, 0}, {737, 0}}},
        {"pull-push-captain", captain, {"69", "70"}, {{736, 0}, {737, 0}}},
        {"pull-push-unknown-sides", unknown_sides, {"69", "70", "103"}, {}},
        {"units-both", nothing, {"103", "104"}, {{704, 1}, {703, 1}, {704, 0}, {703, 0}}},
        {"units-first-officer", first_officer, {"103", "104"}, {{704, 1}, {704, 0}}},
        {"unit-reports-unpublished", nothing, {"94", "95"}, {{704, 1}, {703, 1}, {704, 0}, {703, 0}}},
        // Right side in inHg (2), left in hPa (1).
        {"unit-reports-correct-the-other-side", [](FbwNewHarness& h) {
             // State and event number the units differently: the state uses 2 for inHg and 1 for
             // hPa, the event 1 for inHg and 0 for hPa. Report 94 therefore moves only the left
             // side to inHg, and 95 only the right side to hPa.
             h.fbw().FBW_EFIS_R_HGHPA = 2;
             h.fbw().FBW_EFIS_L_HGHPA = 1;
         },
         {"94", "95"}, {{703, 1}, {704, 0}}},
        {"unit-reports-captain", captain, {"94"}, {{703, 1}}},
    });
}

TEST(FbwNewInput, NdModeSelector)
{
    // The payload is the code less 71, so 73 sends 2. Code 76 breaks the pattern: it sends 4, or
    // with the alternate setting sends event 501 in place of a mode. That setting also adds 501
    // with 1 after the other positions, to leave the ND function.
    run_all({
        {"positions-1-and-5-both", nothing, {"71", "75"}, {{720, 0}, {719, 0}, {720, 4}, {719, 4}}},
        {"position-3-both", nothing, {"73"}, {{720, 2}, {719, 2}}},
        {"position-1-captain", captain, {"71"}, {{719, 0}}},
        {"position-4-first-officer", first_officer, {"74"}, {{720, 3}}},
        // Positions 1 and 2 keep the side rule, the others each side's.
        {"unknown-sides", unknown_sides, {"72", "73", "76"}, {{720, 1}, {719, 1}}},
        {"alternate-leaves-nd-function", alternate_nd, {"72", "74"},
         {{720, 1}, {719, 1}, {501, 1}, {720, 3}, {719, 3}, {501, 1}}},
        {"sixth-is-mode-4", nothing, {"76"}, {{720, 4}, {719, 4}}},
        {"sixth-alternate-both", alternate_nd, {"76"}, {{501, 0}}},
        {"sixth-alternate-first-officer", [](FbwNewHarness& h) {
             alternate_nd(h);
             first_officer(h);
         },
         {"76"}, {{501, 2}}},
    });
}

// ZOOM left over from an A380 flight: positions 1 and 2 end it.
TEST(FbwNewInput, NdModeLeavesZoom)
{
    const Arrange zoom = [](FbwNewHarness& h) {
        h.fbw().FBW_ZOOM = 1;
        // This mark is cleared by both positions tested, even by position 3, which leaves FBW_ZOOM
        // set.
        h.fbw().temp_FBW_380_1 = 1;
        // The range to return to when ZOOM ends: events 532 and 437 carry this 3, and they go out
        // before the new mode.
        h.fbw().FBW_RANGE = 3;
    };
    const struct {
        const char* id;
        const char* code;
        Events events;
        int zoom_after;
    } cases[] = {
        {"position-1", "71", {{651, 4}, {532, 3}, {650, 4}, {437, 3}, {720, 0}, {719, 0}}, 0},
        {"position-3-keeps-zoom", "73", {{720, 2}, {719, 2}}, 1},
    };
    for (const auto& c : cases) {
        // A new harness for each row, since the first row ends ZOOM and the second needs it
        // active.
        FbwNewHarness h;
        zoom(h);
        h.press(c.code);
        EXPECT_EQ(h.sim.events, c.events) << c.id;
        EXPECT_EQ(h.fbw().FBW_ZOOM, c.zoom_after) << c.id;
        EXPECT_EQ(h.fbw().temp_FBW_380_1, 0) << c.id;
    }
}

TEST(FbwNewInput, RangeAndNavaidSelectors)
{
    // Payloads count from 0 at the first position: 80 to 85 give ranges 0 to 5, and 77 to 79 or 86
    // to 88 give 0 to 2. The older variant's A380 ranges start at 1 for code 80.
    run_all({
        {"navaid-1-both", nothing, {"77", "78", "79"}, {{724, 0}, {723, 0}, {724, 1}, {723, 1}, {724, 2}, {723, 2}}},
        {"range-ends-captain", captain, {"80", "85"}, {{721, 0}, {721, 5}}},
        {"navaid-2-first-officer", first_officer, {"86", "88"}, {{726, 0}, {726, 2}}},
        {"unknown-sides", unknown_sides, {"77", "82", "87"}, {}},
    });
}

// Each side only when its value differs; the first officer's first.
TEST(FbwNewInput, SelectorReports)
{
    // A report's last digit is the value it claims, so 954 means mode 4 and 962 range 2. It is
    // compared with each selected side's own value, which lets one press correct one side and
    // leave the other alone.
    run_all({
        {"mode-950-first-officer-first", [](FbwNewHarness& h) {
             h.fbw().FBW_EFIS_R_NDMODE = 2;
             h.fbw().FBW_EFIS_L_NDMODE = 2;
         },
         {"950"}, {{720, 0}, {719, 0}}},
        {"mode-equal-silent", nothing, {"950"}, {}},
        {"mode-one-side-differs", [](FbwNewHarness& h) { h.fbw().FBW_EFIS_R_NDMODE = 4; }, {"954"}, {{719, 4}}},
        {"range-961-equal-silent", [](FbwNewHarness& h) {
             first_officer(h);
             // Only the first officer's side is selected and it already has range 1. The captain's
             // side is not corrected, whatever it holds.
             h.fbw().FBW_EFIS_R_NDRANGE = 1;
         },
         {"961"}, {}},
        {"range-965-first-officer", first_officer, {"965"}, {{722, 5}}},
        {"range-captain", captain, {"962"}, {{721, 2}}},
        {"navaid-1", [](FbwNewHarness& h) { h.fbw().FBW_EFIS_L_NAVAID1 = 2; }, {"972", "971"},
         {{724, 2}, {724, 1}, {723, 1}}},
        {"navaid-2", [](FbwNewHarness& h) { h.fbw().FBW_EFIS_R_NAVAID2 = 1; }, {"981", "982"},
         {{725, 1}, {726, 2}, {725, 2}}},
        {"unknown-sides", unknown_sides, {"951", "963", "972", "982"}, {}},
    });
}

// Only the module's ND function, and only with the alternate setting.
TEST(FbwNewInput, SixthModeReport)
{
    // The function wanted is 0 for the captain or both sides and 2 for the first officer, and 501
    // is sent only when FBW_ND holds something else. No mode event follows, unlike in the older
    // variant.
    run_all({
        {"default-setting", [](FbwNewHarness& h) { h.fbw().FBW_ND = 1; }, {"955"}, {}},
        {"captain-differs", [](FbwNewHarness& h) {
             alternate_nd(h);
             captain(h);
             h.fbw().FBW_ND = 1;
         },
         {"955"}, {{501, 0}}},
        {"first-officer-differs", [](FbwNewHarness& h) {
             alternate_nd(h);
             first_officer(h);
         },
         {"955"}, {{501, 2}}},
        {"both-agree", alternate_nd, {"955"}, {}},
    });
}

// The panel asks for the whole display: this variant drives it.
TEST(FbwNewInput, DisplayRequestResendsEverything)
{
    FbwNewHarness h;
    // Makes the display look fully sent, so that the sentinels found afterwards can only come from
    // the press.
    h.display.old_output = h.display.output;
    h.press("999");
    EXPECT_EQ(h.display.old_output, kOutputSentinels);
    EXPECT_TRUE(h.sim.events.empty());
}

}  // namespace
}  // namespace skarveld::test
