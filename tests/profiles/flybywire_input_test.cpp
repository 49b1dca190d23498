/*
 * Checks the older FlyByWire variant by pressing panel codes and comparing the events and variable
 * writes that result. The reaction depends on the aircraft, the side option and the kind of
 * firmware: a code with a value supplies the target, while a bare code is stepped from the value
 * last shown or passed to the aircraft as its own step. Once a value has arrived, later bare codes
 * on that harness count as new firmware, so the order of codes within a row matters. Two-sided
 * controls have separate captain and first officer events, and the rows pin which goes first.
 */
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "flybywire_harness.h"

namespace skarveld::test {
namespace {

// Values that cannot be stepped. A knob that finds one as its starting point must count from 0
// instead of passing it on to the event.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using Arrange = void (*)(FbwHarness&);
using Case = InputCase<FbwHarness>;

constexpr auto run_all = &run_cases<FbwHarness>;

// Rows that call neither this nor a380() cover the remaining aircraft, which can differ: code 65
// sends 435 with 4 on the A320 but with 3 without this flag.
void a320(FbwHarness& h)
{
    h.id.FBW_320 = 1;
}
// The A380 takes events that carry the wanted state, on or off, where the others get a toggle with
// payload 0. Its rows therefore have to arrange the current state as well.
void a380(FbwHarness& h)
{
    h.id.FBW_380 = 1;
}

TEST(FbwInput, PlainControls)
{
    // Several payloads differ from the newer variant's. Baro units are reversed, with 103 sending
    // 0 and 104 sending 1; the altitude increment uses two events and not one with a value; and
    // baro pull sends 2, the same number that EFIS_BAROMODE_FBW holds in STD.
    run_all({
        {"hdg-push", nothing, {"1"}, {{208, 0}}},
        {"hdg-pull", nothing, {"2"}, {{207, 0}}},
        {"spd-push", nothing, {"11"}, {{215, 0}}},
        {"spd-pull", nothing, {"12"}, {{214, 0}}},
        {"alt-push", nothing, {"15"}, {{217, 0}}},
        {"alt-pull", nothing, {"16"}, {{216, 0}}},
        {"ap1-ap2-athr-loc", nothing, {"50", "51", "52", "53"}, {{211, 0}, {210, 0}, {221, 0}, {209, 0}}},
        {"appr-spdmach-trk", nothing, {"55", "56", "57"}, {{220, 0}, {223, 0}, {225, 0}}},
        {"increments", nothing, {"59", "60"}, {{222, 0}, {276, 0}}},
        {"fd-no-side-rule", first_officer, {"62"}, {{322, 0}}},
        {"baro-pull-push", nothing, {"69", "70"}, {{440, 2}, {440, 1}}},
        {"baro-units", nothing, {"103", "104"}, {{441, 0}, {441, 1}}},
        {"no-reaction", nothing, {"5", "23", "89", "96", "100", "105", "900", "958", "966", "983", "1000", "30000001"},
         {}},
    });
}

TEST(FbwInput, HeadingKnob)
{
    // A negative heading stands for a dashed window. Old firmware then leaves the step to the
    // aircraft, because there is no number to count from; a value sent by new firmware is used all
    // the same.
    const Arrange dashed = [](FbwHarness& h) { h.fbw().HDG_FBW = -1.0f; };
    // Headings run from 0 to 359, so 359 plus 1 gives 0 and 0 less 1 gives 359. In the row without
    // a value, "3,275" must come first: it marks the firmware as new, after which bare "3" and "4"
    // send 205 and 206 instead of computed headings.
    run_all({
        {"value", nothing, {"3,275"}, {{339, 275}}},
        {"value-truncated", nothing, {"4,274.9"}, {{339, 274}}},
        // New firmware without a value: the aircraft's own step, whatever it shows.
        {"firmware-but-no-value", [](FbwHarness& h) { h.fbw().HDG_FBW = 100.0f; }, {"3,275", "3", "4"},
         {{339, 275}, {205, 0}, {206, 0}}},
        {"old-359-up-wraps", [](FbwHarness& h) { h.shown.heading_or_track = 359.0f; }, {"3"}, {{339, 0}}},
        {"old-0-down-wraps", nothing, {"4"}, {{339, 359}}},
        {"old-steps-from-last", [](FbwHarness& h) { h.shown.heading_or_track = 100.0f; }, {"3", "3", "4"},
         {{339, 101}, {339, 102}, {339, 101}}},
        {"old-nan-counts-as-0", [](FbwHarness& h) { h.shown.heading_or_track = kNaN; }, {"3"}, {{339, 1}}},
        {"old-dashed-steps-aircraft", dashed, {"3", "4"}, {{205, 0}, {206, 0}}},
        {"new-ignores-aircraft-dashes", dashed, {"3,10"}, {{339, 10}}},
    });
}

TEST(FbwInput, SpeedKnob)
{
    // The aircraft's speed keeps the window from counting as dashed, and the shown speed lies
    // within the knots range, so the panel's value may be sent.
    const auto knots = [](FbwHarness& h) {
        h.fbw().SPD_FBW = 250.0f;
        h.shown.speed = 250.0f;
    };
    const auto mach = [](FbwHarness& h) {
        // The aircraft gives Mach as a fraction, while the shown value and the event use
        // hundredths: 0.78 here, 78 below.
        h.fbw().SPD_FBW = 0.78f;
        h.fbw().ISINMACH_FBW = 1;
        h.shown.mach = 78.0f;
    };
    // Computed speeds stay within 100 to 399 knots or 10 to 99 hundredths of Mach. Rows press the
    // knob twice to show that the limit holds: 398 goes to 399 and stays there, 101 goes to 100
    // and stays there.
    run_all({
        {"old-knots-capped-at-399", [](FbwHarness& h) { h.shown.speed = 398.0f; }, {"13", "13"},
         {{338, 399}, {338, 399}}},
        {"old-knots-floored-at-100", [](FbwHarness& h) { h.shown.speed = 101.0f; }, {"14", "14"},
         {{338, 100}, {338, 100}}},
        {"old-mach-capped-at-99", [](FbwHarness& h) {
             h.fbw().ISINMACH_FBW = 1;
             h.shown.mach = 99.0f;
         },
         {"13"}, {{338, 99}}},
        {"old-mach-floored-at-10", [](FbwHarness& h) {
             h.fbw().ISINMACH_FBW = 1;
             h.shown.mach = 11.0f;
         },
         {"14", "14"}, {{338, 10}, {338, 10}}},
        {"old-dashed-steps-aircraft", [](FbwHarness& h) { h.fbw().SPD_FBW = -1.0f; }, {"13", "14"},
         {{203, 0}, {204, 0}}},
        {"new-knots", knots, {"13,260"}, {{338, 260}}},
        {"new-mach", mach, {"14,77"}, {{338, 77}}},
        // A speed of the other kind still shown: the panel's value is not sent.
        {"new-knots-before-a-speed-shown", [](FbwHarness& h) { h.shown.speed = 99.0f; }, {"13,260"}, {}},
        {"new-mach-while-knots-shown", [](FbwHarness& h) {
             h.fbw().ISINMACH_FBW = 1;
             // 100 lies outside the Mach range of 10 to 99, so what is shown is still a speed in
             // knots and the panel's 79 is held back.
             h.shown.mach = 100.0f;
         },
         {"13,79"}, {}},
        {"new-no-value-steps-aircraft", knots, {"13,260", "13", "14"}, {{338, 260}, {203, 0}, {204, 0}}},
    });
}

// The stepping itself is the default profile's; here the increment comes
// from the FlyByWire aircraft.
TEST(FbwInput, AltitudeKnob)
{
    // Altitude goes out as a write to variable 57, in the last column, so the event list is empty.
    // The steps build on each other: from 5000, down gives 4000, then up gives 5000 and 6000.
    run_all({
        {"value", nothing, {"17,12000"}, {}, {{57, 12000.0f}}},
        {"old-1000-steps", [](FbwHarness& h) {
             h.fbw().ALTINC_FBW = 1000;
             h.shown.altitude = 5000.0f;
         },
         {"18", "17", "17"}, {}, {{57, 4000.0f}, {57, 5000.0f}, {57, 6000.0f}}},
    });
}

TEST(FbwInput, VerticalSpeedKnob)
{
    // A value is shown on purpose. Without one, old firmware would also send 212 and 213, and the
    // row could not prove that bare codes from new firmware step the aircraft even when the
    // profile could compute a value.
    const Arrange vs_shown = [](FbwHarness& h) { h.fbw().VS_FBW = -500.0f; };
    const Arrange trk_fpa = [](FbwHarness& h) { h.fbw().TRK_FBW = 1; };
    // Vertical speed is sent as it comes, limited to what a 32-bit integer holds, so a huge value
    // ends at 2147483647. Angles arrive in thousandths of a degree and leave in tenths, cut toward
    // zero: -2550 gives -25, not -26.
    run_all({
        {"new-vs", nothing, {"21,1500", "22,-700"}, {{340, 1500}, {340, -700}}},
        {"new-vs-huge-saturates", nothing, {"21,99999999999"}, {{340, std::numeric_limits<std::int32_t>::max()}}},
        {"new-fpa-tenths", trk_fpa, {"21,-2500"}, {{340, -25}}},
        {"new-fpa-toward-zero", trk_fpa, {"22,-2550", "21,1999"}, {{340, -25}, {340, 19}}},
        {"new-no-value-steps-aircraft", vs_shown, {"21,1500", "21", "22"}, {{340, 1500}, {212, 0}, {213, 0}}},
        {"old-vs-none-steps-aircraft", [](FbwHarness& h) { h.fbw().FPA_FBW = -1.0f; }, {"21", "22"},
         {{212, 0}, {213, 0}}},
        {"old-vs-capped", [](FbwHarness& h) {
             h.fbw().VS_FBW = 5900.0f;
             // One step is 100 ft/min: 5950 plus 100 would be 6050, so the limit of 6000 is sent,
             // and sent again on the next press.
             h.shown.vertical_speed_now = 5950.0f;
         },
         {"21", "21"}, {{340, 6000}, {340, 6000}}},
        {"old-vs-floored", [](FbwHarness& h) {
             h.fbw().VS_FBW = -5900.0f;
             h.shown.vertical_speed_now = -5950.0f;
         },
         {"22", "22"}, {{340, -6000}, {340, -6000}}},
        {"old-fpa-minus-half-degree-down", [](FbwHarness& h) {
             h.fbw().TRK_FBW = 1;
             h.fbw().FPA_FBW = -0.5f;
             // The step is 100 thousandths: -500 less 100 is -600, sent as -6 tenths. The sign
             // must survive even though the angle is less than one whole degree.
             h.shown.fpa_now = -500.0f;
         },
         {"22"}, {{340, -6}}},
        {"old-fpa-limits", [](FbwHarness& h) {
             h.fbw().TRK_FBW = 1;
             h.fbw().FPA_FBW = 9.8f;
             // 9800 plus 100 is 9900, sent as 99, and the second press may not go beyond it.
             h.shown.fpa_now = 9800.0f;
         },
         {"21", "21"}, {{340, 99}, {340, 99}}},
        {"old-fpa-infinite-counts-as-0", [](FbwHarness& h) {
             h.fbw().TRK_FBW = 1;
             h.fbw().FPA_FBW = 1.0f;
             // Infinity is replaced by 0 before the step, so one step down is -0.1 degree, sent as
             // -1. FPA_FBW is set so that the window counts as showing a value.
             h.shown.fpa_now = kInf;
         },
         {"22"}, {{340, -1}}},
        // In TRK-FPA only the angle tells whether the window shows a value.
        {"old-fpa-none-steps-aircraft", [](FbwHarness& h) {
             h.fbw().TRK_FBW = 1;
             h.fbw().VS_FBW = 800.0f;
         },
         {"21"}, {{212, 0}}},
        {"pushed-levels-off", nothing, {"19"}, {{219, 0}}},
        {"pulled-holds", nothing, {"20"}, {{218, 0}}},
    });
}

// Pushing or pulling resends the vertical windows at once.
TEST(FbwInput, VsKnobPushOrPullResendsTheVerticalWindows)
{
    for (const char* code : {"19", "20"}) {
        FbwHarness h;
        // Both copies are made equal and the permission below is cleared first, so that the
        // sentinels and the 1 checked afterwards can only come from the press.
        h.display.old_output = h.display.output;
        h.encoder.permissions.VS_send = 0;
        h.press(code);
        EXPECT_EQ(h.encoder.permissions.VS_send, 1) << code;
        EXPECT_EQ(h.display.old_output[out_slot::vertical_speed], 999) << code;
        EXPECT_EQ(h.display.old_output[out_slot::fpa], 999) << code;
        // The speed slot keeps its value: only the vertical windows are resent here, while code
        // 999 resends everything.
        EXPECT_EQ(h.display.old_output[out_slot::speed], 0) << code;
    }
}

TEST(FbwInput, FcuButtons)
{
    // EXPEDSTATUS selects the action of code 54, and values outside the known settings, negative
    // ones included, must send nothing.
    run_all({
        {"exped-as-exped", [](FbwHarness& h) { h.options.EXPEDSTATUS = 0; }, {"54"}, {{224, 0}}},
        {"exped-as-fd", [](FbwHarness& h) { h.options.EXPEDSTATUS = 1; }, {"54"}, {{322, 0}}},
        {"exped-as-take-off-config", [](FbwHarness& h) { h.options.EXPEDSTATUS = 3; }, {"54"}, {{620, 1}}},
        {"exped-unknown-nothing", [](FbwHarness& h) { h.options.EXPEDSTATUS = 4; }, {"54"}, {}},
        {"exped-negative-nothing", [](FbwHarness& h) { h.options.EXPEDSTATUS = -1; }, {"54"}, {}},
        {"exped-ls-a320-sides-differ", [](FbwHarness& h) {
             a320(h);
             h.options.EXPEDSTATUS = 2;
             // Only one LS is on, so the sides differ and just the captain's 326 is sent. With
             // both on, as in the next row, the first officer's 327 goes first.
             h.fbw().LS_FBW = 1;
         },
         {"54"}, {{326, 0}}},
        {"exped-ls-a320-sides-agree", [](FbwHarness& h) {
             a320(h);
             h.options.EXPEDSTATUS = 2;
             h.fbw().LS_FBW = 1;
             h.fbw().LS2_FBW = 1;
         },
         {"54"}, {{327, 0}, {326, 0}}},
        // The A380 toggles both sides from the captain's LS, whatever the side option.
        {"exped-ls-a380-on", [](FbwHarness& h) {
             a380(h);
             first_officer(h);
             h.options.EXPEDSTATUS = 2;
             // The first officer's LS is on and the captain's off, so the two possible sources
             // give opposite results. Both events carry 1, which shows that the captain's state
             // was the one inverted.
             h.fbw().FBW_A380_LS_FO = 1;
         },
         {"54"}, {{640, 1}, {636, 1}}},
        {"exped-ls-a380-off", [](FbwHarness& h) {
             a380(h);
             h.options.EXPEDSTATUS = 2;
             h.fbw().FBW_A380_LS_CAPT = 1;
         },
         {"54"}, {{640, 0}, {636, 0}}},
        {"metric", a320, {"58"}, {{275, 0}}},
        {"metric-a380-on", a380, {"58"}, {{626, 1}, {627, 1}}},
        {"metric-a380-off", [](FbwHarness& h) {
             a380(h);
             // Metric is already on, so both events carry 0. One state drives the pair, and the
             // two can never be sent opposite values from here.
             h.fbw().FBW_VV1 = 1;
         },
         {"58"}, {{626, 0}, {627, 0}}},
        {"increment-reports-while-1000", [](FbwHarness& h) { h.fbw().ALTINC_FBW = 1000; }, {"98", "99"}, {{222, 0}}},
        {"increment-reports-while-100", [](FbwHarness& h) { h.fbw().ALTINC_FBW = 100; }, {"98", "99"}, {{276, 0}}},
    });
}

TEST(FbwInput, EfisButtonsBySide)
{
    // The A320 takes the filters as single bits: 1, 2, 4, 8 and 16 for codes 64, 66, 65, 67 and
    // 68. Other aircraft number them 1 to 5, in the same order. Codes 64 and 66 give equal
    // payloads either way, so only the remaining three show which numbering was used.
    run_all({
        {"chrono-both", nothing, {"61"}, {{529, 0}, {492, 0}}},
        {"chrono-captain", captain, {"61"}, {{492, 0}}},
        {"chrono-first-officer", first_officer, {"61"}, {{529, 0}}},
        {"wpt-a320-both", a320, {"65"}, {{530, 4}, {435, 4}}},
        {"wpt-a320-captain", [](FbwHarness& h) {
             a320(h);
             captain(h);
         },
         {"65"}, {{435, 4}}},
        {"wpt-a320-first-officer", [](FbwHarness& h) {
             a320(h);
             first_officer(h);
         },
         {"65"}, {{530, 4}}},
        {"wpt-other-aircraft-captain", captain, {"65"}, {{435, 3}}},
        {"filters-a320", [](FbwHarness& h) {
             a320(h);
             captain(h);
         },
         {"64", "66", "67", "68"}, {{435, 1}, {435, 2}, {435, 8}, {435, 16}}},
        {"filters-other-aircraft", captain, {"64", "66", "67", "68"}, {{435, 1}, {435, 2}, {435, 4}, {435, 5}}},
        {"ls-both", a320, {"63"}, {{327, 0}, {326, 0}}},
    });
}

TEST(FbwInput, A380EfisToggles)
{
    // Each button sends the opposite of the present state. The filters of codes 65, 66 and 67
    // share one value, 1 to 3, so choosing one replaces another and choosing the active one sends
    // 0.
    run_all({
        {"ls-captain-on", [](FbwHarness& h) {
             a380(h);
             captain(h);
         },
         {"63"}, {{636, 1}}},
        {"ls-captain-off", [](FbwHarness& h) {
             a380(h);
             captain(h);
             h.fbw().FBW_A380_LS_CAPT = 1;
         },
         {"63"}, {{636, 0}}},
        // Both sides take the captain's state.
        {"ls-both-from-captain", [](FbwHarness& h) {
             a380(h);
             h.fbw().FBW_A380_LS_CAPT = 1;
         },
         {"63"}, {{640, 0}, {636, 0}}},
        {"ls-first-officer-own-state", [](FbwHarness& h) {
             a380(h);
             first_officer(h);
             // The captain's LS is on and the first officer's off. With only the first officer
             // selected, that side's own state is inverted, so 1 is sent; inverting the captain's
             // would give 0.
             h.fbw().FBW_A380_LS_CAPT = 1;
         },
         {"63"}, {{640, 1}}},
        {"cstr-both", a380, {"64"}, {{641, 1}, {637, 1}}},
        {"arpt-first-officer-off", [](FbwHarness& h) {
             a380(h);
             first_officer(h);
             h.fbw().FBW_A380_ARPT_FO = 1;
         },
         {"68"}, {{642, 0}}},
        {"filter-from-none", [](FbwHarness& h) {
             a380(h);
             captain(h);
         },
         {"65", "66", "67"}, {{639, 1}, {639, 2}, {639, 3}}},
        {"filter-same-turns-off", [](FbwHarness& h) {
             a380(h);
             captain(h);
             // Filter 2 is active: code 66 asks for it again and turns it off with 0, while code
             // 67 asks for another and sends 3.
             h.fbw().FBW_A380_NDFILTER_CAPT = 2;
         },
         {"66", "67"}, {{639, 0}, {639, 3}}},
        {"filter-first-officer", [](FbwHarness& h) {
             a380(h);
             first_officer(h);
             h.fbw().FBW_A380_NDFILTER_FO = 3;
         },
         {"67"}, {{643, 0}}},
    });
}

TEST(FbwInput, BaroKnobAndReports)
{
    // The event carries the pressure in sixteenths of a hPa. 1013 gives 16208; 29.92 inHg is about
    // 1013.21 hPa, which gives 16211. A value of 2000 still counts as hPa and sends 32000,
    // whichever way the knob turned. The unit reports send only when the aircraft is in the other
    // unit.
    run_all({
        {"inhg-2992", nothing, {"101,2992"}, {{444, 16211}}},
        {"hpa-1013", nothing, {"102,1013"}, {{444, 16208}}},
        {"hpa-2000-boundary", nothing, {"101,2000"}, {{444, 32000}}},
        {"std-ignores", [](FbwHarness& h) { h.fbw().EFIS_BAROMODE_FBW = 2; }, {"101,2992", "102,1013"}, {}},
        {"unit-reports-while-inhg", nothing, {"94", "95"}, {{441, 1}}},
        {"unit-reports-while-hpa", [](FbwHarness& h) { h.fbw().EFIS_BAROSELECTOR_FBW = 1; }, {"94", "95"},
         {{441, 0}}},
    });
}

TEST(FbwInput, NdModeSelector)
{
    const Arrange alternate = [](FbwHarness& h) { h.options.efis_s_status = 1; };
    // Codes 71 to 75 send modes 0 to 4, the first officer's event first. With the alternate
    // setting each of them also needs 501 with 1 to leave the ND function, and code 76 selects
    // that function instead: 2 for the first officer, 0 for the captain or both.
    run_all({
        {"positions-1-to-5", nothing, {"71", "75"}, {{531, 0}, {436, 0}, {531, 4}, {436, 4}}},
        {"position-3-captain", captain, {"73"}, {{436, 2}}},
        {"alternate-leaves-nd-function", alternate, {"72"}, {{531, 1}, {436, 1}, {501, 1}}},
        {"sixth-is-mode-4", nothing, {"76"}, {{531, 4}, {436, 4}}},
        {"sixth-alternate-both", alternate, {"76"}, {{501, 0}}},
        {"sixth-alternate-captain", [](FbwHarness& h) {
             h.options.efis_s_status = 1;
             captain(h);
         },
         {"76"}, {{501, 0}}},
        {"sixth-alternate-first-officer", [](FbwHarness& h) {
             h.options.efis_s_status = 1;
             first_officer(h);
         },
         {"76"}, {{501, 2}}},
    });
}

TEST(FbwInput, A380Zoom)
{
    // Under ZOOM the range events carry 0, and 650 and 651 carry the zoom level. A range code then
    // counts twice: 82 sends level 2 now and is remembered as range 3. On leaving, level 4 and the
    // remembered range go out before the new mode, so the display has its range back when the mode
    // changes.
    run_all({
        {"enter-both", a380, {"76"}, {{532, 0}, {437, 0}, {650, 0}, {651, 0}}},
        // Position 3 under ZOOM is zoom level 2; position 1 restores range 3.
        {"range-under-zoom-then-leave-both", a380, {"76", "82", "71"},
         {{532, 0}, {437, 0}, {650, 0}, {651, 0},
          {532, 0}, {437, 0}, {650, 2}, {651, 2},
          {651, 4}, {532, 3}, {650, 4}, {437, 3}, {531, 0}, {436, 0}}},
        {"range-under-zoom-then-leave-captain", [](FbwHarness& h) {
             a380(h);
             captain(h);
         },
         {"76", "82", "72"}, {{437, 0}, {650, 0}, {437, 0}, {650, 2}, {650, 4}, {437, 3}, {436, 1}}},
        {"range-under-zoom-then-leave-first-officer", [](FbwHarness& h) {
             a380(h);
             // Code 85 would be zoom level 5, but levels stop at 4, so 651 carries 4. The range
             // remembered is not limited that way and comes back as 6.
             first_officer(h);
         },
         {"76", "85", "72"}, {{532, 0}, {651, 0}, {532, 0}, {651, 4}, {651, 4}, {532, 6}, {531, 1}}},
        // Positions 3 to 5 keep ZOOM: the range selector still picks zoom
        // levels and range reports wait for position 1 or 2.
        {"middle-positions-keep-zoom", [](FbwHarness& h) {
             a380(h);
             // Code 81 alone would restore range 2. The report 962 sends nothing while ZOOM lasts
             // but replaces the remembered range, which is why position 1 brings back 3.
             captain(h);
         },
         {"76", "74", "81", "73", "962", "71"},
         {{437, 0}, {650, 0}, {436, 3}, {437, 0}, {650, 1}, {436, 2}, {650, 4}, {437, 3}, {436, 0}}},
        {"ranges-without-zoom", [](FbwHarness& h) {
             a380(h);
             // A380 ranges start at 1, since 0 stands for ZOOM: 80 sends 1 and 85 sends 6.
             captain(h);
         },
         {"80", "84", "85"}, {{437, 1}, {437, 5}, {437, 6}}},
        {"leave-without-zoom-changes-mode-only", [](FbwHarness& h) {
             a380(h);
             captain(h);
         },
         {"84", "71"}, {{437, 5}, {436, 0}}},
        // A range report under ZOOM is kept for its end.
        {"range-report-under-zoom", [](FbwHarness& h) {
             a380(h);
             captain(h);
         },
         {"76", "964", "71"}, {{437, 0}, {650, 0}, {650, 4}, {437, 5}, {436, 0}}},
        {"range-report-without-zoom", [](FbwHarness& h) {
             a380(h);
             // The first officer's range is already 4. Report 963 means range 4 on the A380, so
             // only the captain's 437 is sent; 960 means range 1 and corrects both sides.
             h.fbw().FBW_ECAM_NDRANGE = 4;
         },
         {"963", "960"}, {{437, 4}, {532, 1}, {437, 1}}},
        {"range-report-while-marked", [](FbwHarness& h) {
             a380(h);
             // The mark alone, without ZOOM, is enough to hold range reports back.
             h.fbw().temp_FBW_380_1 = 1;
         },
         {"963"}, {}},
    });
}

TEST(FbwInput, NdReports)
{
    // FBW_ECAM_NDMODE is the first officer's mode and EFIS_NDMODE_FBW the captain's. Both start at
    // 2, so any report but 952 has to correct both sides.
    const Arrange modes_2 = [](FbwHarness& h) {
        h.fbw().FBW_ECAM_NDMODE = 2;
        h.fbw().EFIS_NDMODE_FBW = 2;
    };
    // The side that goes first depends on the code: the captain for 950 and 954, the first officer
    // for 951. A shared loop over the sides would change one of these orders.
    run_all({
        {"mode-950-captain-first", modes_2, {"950"}, {{436, 0}, {531, 0}}},
        {"mode-951-first-officer-first", modes_2, {"951"}, {{531, 1}, {436, 1}}},
        {"mode-954-captain-first", modes_2, {"954"}, {{436, 4}, {531, 4}}},
        {"mode-equal-sends-nothing", modes_2, {"952"}, {}},
        {"mode-one-side-differs", [](FbwHarness& h) { h.fbw().EFIS_NDMODE_FBW = 3; }, {"953"}, {{531, 3}}},
        {"mode-captain-only", captain, {"951"}, {{436, 1}}},
        {"mode-first-officer-only", [](FbwHarness& h) {
             first_officer(h);
             h.fbw().FBW_ECAM_NDMODE = 2;
             h.fbw().EFIS_NDMODE_FBW = 2;
         },
         {"950"}, {{531, 0}}},
        {"range-reports", [](FbwHarness& h) {
             // The first officer has range 2 and the captain 0, so 962 corrects only the captain
             // and 960 only the first officer, while 965 corrects both. Without the A380 the last
             // digit is the range itself, with no 1 added.
             h.fbw().FBW_ECAM_NDRANGE = 2;
             h.fbw().EFIS_NDRANGE_FBW = 0;
         },
         {"962", "960", "965"}, {{437, 2}, {532, 0}, {532, 5}, {437, 5}}},
        {"navaid-1-reports", nothing, {"970", "971"}, {{533, 1}, {438, 1}}},
        {"navaid-2-reports", [](FbwHarness& h) { h.fbw().EFIS_NAVAID_2_FBW = 2; }, {"980", "981", "982"},
         {{439, 0}, {439, 1}, {534, 1}, {534, 2}}},
    });
}

TEST(FbwInput, NdFunctionReport)
{
    // With the alternate setting, report 955 checks two things separately: the ND function in
    // FBW_ND and mode 4 on each selected side. Each is sent only if it differs, so a row can
    // expect the function, the modes, both or nothing.
    run_all({
        {"default-setting-nothing", [](FbwHarness& h) { h.fbw().FBW_ND = 1; }, {"955"}, {}},
        {"both-function-already-0", [](FbwHarness& h) { h.options.efis_s_status = 1; }, {"955"},
         {{436, 4}, {531, 4}}},
        {"captain-function-differs", [](FbwHarness& h) {
             h.options.efis_s_status = 1;
             captain(h);
             h.fbw().FBW_ND = 1;
             // The captain's mode is already 4, which leaves the function as the only difference:
             // 1 where 0 is wanted.
             h.fbw().EFIS_NDMODE_FBW = 4;
         },
         {"955"}, {{501, 0}}},
        {"first-officer-function-differs", [](FbwHarness& h) {
             h.options.efis_s_status = 1;
             first_officer(h);
         },
         {"955"}, {{501, 2}, {531, 4}}},
        {"first-officer-all-agree", [](FbwHarness& h) {
             h.options.efis_s_status = 1;
             first_officer(h);
             h.fbw().FBW_ND = 2;
             h.fbw().FBW_ECAM_NDMODE = 4;
         },
         {"955"}, {}},
        {"a380-nothing", [](FbwHarness& h) {
             a380(h);
             h.options.efis_s_status = 1;
             h.fbw().FBW_ND = 1;
         },
         {"955"}, {}},
    });
}

TEST(FbwInput, NavaidSelectors)
{
    // On the A380 the middle position of navaid 1 is ignored, both from the selector and in report
    // 971. Navaid 2 is uneven: the selector's middle position, 87, still works, but its report 981
    // is dropped.
    run_all({
        {"navaid-1-both", nothing, {"77", "78", "79"}, {{533, 0}, {438, 0}, {533, 1}, {438, 1}, {533, 2}, {438, 2}}},
        {"navaid-2-first-officer", first_officer, {"86", "88"}, {{534, 0}, {534, 2}}},
        {"a380-navaid-1-middle-ignored", [](FbwHarness& h) {
             a380(h);
             captain(h);
         },
         {"77", "78", "79"}, {{438, 0}, {438, 2}}},
        {"a380-navaid-2-middle-works", [](FbwHarness& h) {
             a380(h);
             captain(h);
         },
         {"87"}, {{439, 1}}},
        {"a380-middle-reports-ignored", a380, {"971", "981", "972"}, {{533, 2}, {438, 2}}},
    });
}

// The panel asks for the whole display: this profile drives it.
TEST(FbwInput, DisplayRequestResendsEverything)
{
    FbwHarness h;
    // Starts from a display with nothing left to send; after the press each slot must hold its
    // sentinel, which forces a full resend without any event to the simulator.
    h.display.old_output = h.display.output;
    h.press("999");
    EXPECT_EQ(h.display.old_output, kOutputSentinels);
    EXPECT_TRUE(h.sim.events.empty());
}

}  // namespace
}  // namespace skarveld::test
