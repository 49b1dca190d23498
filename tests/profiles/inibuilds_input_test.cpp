/*
 * Sends panel messages to the iniBuilds profile and compares the events that go to the simulator.
 * A message is a code, followed by a comma and a value when the firmware reports one; without a
 * value the profile steps the value it keeps, or sends a relative step while the window is dashed.
 * Small arranging functions put the aircraft state, the kept values and the selected side in place
 * before the messages are run. Many cases use flag values other than 0 and 1, because the branches
 * do not all test a flag in the same way.
 */
#include <gtest/gtest.h>

#include "hardware/display_model.h"
#include "inibuilds_harness.h"

namespace skarveld::test {
namespace {

using Arrange = void (*)(IniHarness&);

// Fixes the harness type once. With the parameter type known, the nested braces of a table need no
// type names.
constexpr auto run_all = &run_cases<IniHarness>;

// Only the window flag is set. The kept heading stays at 0, which the cases use as the lower edge
// of the compass.
void heading_shown(IniHarness& h)
{
    h.shown.heading_shown = 1;
}

// Leaves the kept speed at 0, so a step down from here shows the lower bound of 100.
void knots_shown(IniHarness& h)
{
    h.shown.speed_shown = 1;
}

// Both are needed: the first says the aircraft is in Mach, the second that the Mach window shows a
// number. With the aircraft's flag alone the knob sends relative steps.
void mach_shown(IniHarness& h)
{
    h.ini().A320v2_ISINMACH = 1;
    h.shown.mach_shown = 1;
}

// The preset and the kept speed differ on purpose. A step up must give 251 from the preset, while
// 301 would mean it started from the kept speed.
void managed_speed_shown(IniHarness& h)
{
    knots_shown(h);
    h.ini().A320v2_MANAGEDSPD = 1;
    h.ini().A320v2_SPD_dash_update = 250.0f;
    h.shown.speed = 300.0f;
}

void vs_shown(IniHarness& h)
{
    h.shown.vertical_speed_shown = 1;
}

// Track mode also turns the vertical window from vertical speed to flight path angle, so the flag
// has to go with the window.
void fpa_shown(IniHarness& h)
{
    h.ini().A320v2_HDGTRK = 1;
    h.shown.fpa_shown = 1;
}

// 12340 is not a whole thousand, which makes the rounding visible before the step.
void thousand_feet_steps(IniHarness& h)
{
    h.ini().A320v2_ALTINC = 1;
    h.shown.altitude_sent = 12340.0f;
}

// The event numbers follow no single rule: codes 50 to 53 map upwards to 407 to 410, but 56 to 58
// map downwards from 406 to 404. Code 54 is missing because its effect depends on a setting, which
// ExpedKey covers.
TEST(IniInput, FcuButtons)
{
    run_all({
        {"hdg-push-pull", nothing, {"1", "2"}, {{397, 0}, {396, 0}}},
        {"spd-push-pull", nothing, {"11", "12"}, {{399, 0}, {398, 0}}},
        {"alt-push-pull", nothing, {"15", "16"}, {{401, 0}, {400, 0}}},
        {"vs-push-pull", nothing, {"19", "20"}, {{403, 0}, {402, 0}}},
        {"ap-athr-loc", nothing, {"50", "51", "52", "53"}, {{407, 0}, {408, 0}, {409, 0}, {410, 0}}},
        {"appr-mach-trk-metric", nothing, {"55", "56", "57", "58"}, {{411, 0}, {406, 0}, {405, 0}, {404, 0}}},
        {"no-reaction", nothing, {"5", "10", "23", "49", "89", "93", "96", "97", "100", "105", "958", "966", "983"},
         {}},
    });
}

// Pushing or pulling forces both vertical windows out again.
TEST(IniInput, VsKnobPushOrPullResendsTheVerticalWindows)
{
    for (const char* code : {"19", "20"}) {
        IniHarness h;
        // With the old output equal to the current one nothing is waiting to be sent, so the 999
        // found later was put there by the key. It marks the two vertical slots as changed, and
        // the speed slot proves that the others are left alone.
        h.display.old_output = h.display.output;
        h.encoder.permissions.VS_send = 0;
        h.press(code);
        EXPECT_EQ(h.encoder.permissions.VS_send, 1) << code;
        EXPECT_EQ(h.display.old_output[out_slot::vertical_speed], 999) << code;
        EXPECT_EQ(h.display.old_output[out_slot::fpa], 999) << code;
        EXPECT_EQ(h.display.old_output[out_slot::speed], 0) << code;
    }
}

TEST(IniInput, HeadingKnob)
{
    // Has no captures, as the function pointer type requires.
    const Arrange track_shown = [](IniHarness& h) {
        h.ini().A320v2_HDGTRK = 1;
        h.shown.track_shown = 1;
        h.shown.track = 90.0f;
    };
    run_all({
        {"old-360-up-wraps-to-1", [](IniHarness& h) {
             // 360 plus 1 is above the compass and becomes 1. The second step goes on from there
             // and sends 2, not 1 again.
             heading_shown(h);
             h.shown.heading = 360.0f;
         },
         {"3", "3"}, {{383, 1}, {383, 2}}},
        {"old-0-down-wraps-to-359", heading_shown, {"4"}, {{383, 359}}},
        // Only above 360 wraps: the compass shows 360, not 0.
        {"old-359-up-is-360", [](IniHarness& h) {
             heading_shown(h);
             h.shown.heading = 359.0f;
         },
         {"3"}, {{383, 360}}},
        // Whatever the kept value, a step never sends beyond the compass.
        {"old-kept-far-out", [](IniHarness& h) {
             // 801 is brought down to 360 and not wrapped, since taking away one turn would still
             // leave 441.
             heading_shown(h);
             h.shown.heading = 800.0f;
         },
         {"3"}, {{383, 360}}},
        {"old-track", track_shown, {"4", "4"}, {{385, 89}, {385, 88}}},
        {"dashed-relative", nothing, {"3", "4"}, {{390, 0}, {391, 0}}},
        // Each mode has its own window flag.
        {"track-dashed-while-heading-shown", [](IniHarness& h) {
             // The heading window shows a number but the aircraft is in track mode, whose own flag
             // is off, so the step goes out as a relative one.
             heading_shown(h);
             h.ini().A320v2_HDGTRK = 1;
         },
         {"3"}, {{390, 0}}},
        {"new-heading", nothing, {"3,275"}, {{383, 275}}},
        {"new-track-ignores-dashes", [](IniHarness& h) { h.ini().A320v2_HDGTRK = 1; }, {"4,12.9"}, {{385, 12}}},
        {"new-value-unclamped", nothing, {"3,400"}, {{383, 400}}},
        {"new-firmware-no-value-kept", [](IniHarness& h) {
             // The reported 275 is sent but not stored, so the plain step after it counts from 100
             // and gives 101, not 276.
             heading_shown(h);
             h.shown.heading = 100.0f;
         },
         {"3,275", "3"}, {{383, 275}, {383, 101}}},
        {"hdgtrk-2-is-heading", [](IniHarness& h) { h.ini().A320v2_HDGTRK = 2; }, {"3,10"}, {{383, 10}}},
    });
}

TEST(IniInput, SpeedKnob)
{
    run_all({
        {"new-selected", nothing, {"13,250"}, {{382, 250}}},
        {"new-managed", [](IniHarness& h) { h.ini().A320v2_MANAGEDSPD = 1; }, {"13,250", "14,249"},
         {{381, 250}, {381, 249}}},
        {"new-mach-even-if-managed", [](IniHarness& h) {
             // Mach is looked at before managed speed, so the value goes out as event 382 and not
             // as 381.
             h.ini().A320v2_ISINMACH = 1;
             h.ini().A320v2_MANAGEDSPD = 1;
         },
         {"13,78", "14,77"}, {{382, 78}, {382, 77}}},
        // Up tests Mach by 1 and managed by not 0, down the other way round.
        {"new-mach-flag-2", [](IniHarness& h) {
             // Going up, 2 is not 1, so Mach is passed over and the managed flag sends 381. Going
             // down, 2 is not 0, so Mach is taken and 382 goes out. Making the two directions
             // alike would change one of these results.
             h.ini().A320v2_ISINMACH = 2;
             h.ini().A320v2_MANAGEDSPD = 1;
         },
         {"13,250", "14,250"}, {{381, 250}, {382, 250}}},
        {"new-managed-flag-2", [](IniHarness& h) { h.ini().A320v2_MANAGEDSPD = 2; }, {"13,250", "14,250"},
         {{381, 250}, {382, 250}}},
        {"old-mach-held-at-99", [](IniHarness& h) {
             // Kept Mach is in hundredths and stays between 10 and 99.
             mach_shown(h);
             h.shown.mach = 99.0f;
         },
         {"13"}, {{382, 99}}},
        {"old-mach-held-at-10", [](IniHarness& h) {
             mach_shown(h);
             h.shown.mach = 10.0f;
         },
         {"14"}, {{382, 10}}},
        {"old-selected-held-at-399", [](IniHarness& h) {
             // The first step reaches 399 and the second would give 400, which is held back. The
             // event is still sent when the value no longer moves.
             knots_shown(h);
             h.shown.speed = 398.0f;
         },
         {"13", "13"}, {{382, 399}, {382, 399}}},
        {"old-selected-held-at-100", knots_shown, {"14"}, {{382, 100}}},
        // Kept values use Mach only for a flag of exactly 1.
        {"old-mach-flag-2-is-knots", [](IniHarness& h) {
             knots_shown(h);
             h.ini().A320v2_ISINMACH = 2;
             h.shown.speed = 250.0f;
         },
         {"13"}, {{382, 251}}},
        {"old-managed-steps-the-preset", managed_speed_shown, {"13", "14"}, {{381, 251}, {381, 249}}},
        {"old-managed-preset-clamped", [](IniHarness& h) {
             // One knot above a preset of 0 is below the range, so the lower bound of 100 goes
             // out.
             managed_speed_shown(h);
             h.ini().A320v2_SPD_dash_update = 0.0f;
         },
         {"13"}, {{381, 100}}},
        {"dashed-relative", nothing, {"13", "14"}, {{388, 0}, {389, 0}}},
        {"mach-dashed-while-knots-shown", [](IniHarness& h) {
             // The Mach flag picks the Mach window, which is dashed here, so the knots on show do
             // not matter.
             knots_shown(h);
             h.ini().A320v2_ISINMACH = 1;
         },
         {"13"}, {{388, 0}}},
    });
}

// In steps of a thousand the kept altitude is rounded to the nearest thousand first: 12340 becomes
// 12000 and goes up to 13000. Steps of a hundred do not round, so 12340 gives 12440. A plain code
// that follows a reported value repeats that value and does not step, even if the direction is
// reversed.
TEST(IniInput, AltitudeKnob)
{
    run_all({
        {"old-1000-rounds-first", thousand_feet_steps, {"17"}, {{384, 13000}}},
        {"old-1000-rounds-to-nearest", [](IniHarness& h) {
             // Rounds up to 13000 before the step down. Stepping first would give 11600, and
             // rounding down first would give 11000.
             thousand_feet_steps(h);
             h.shown.altitude_sent = 12600.0f;
         },
         {"18"}, {{384, 12000}}},
        {"old-100", [](IniHarness& h) { h.shown.altitude_sent = 12340.0f; }, {"17", "18", "18"},
         {{384, 12440}, {384, 12340}, {384, 12240}}},
        {"old-held-at-49000", [](IniHarness& h) { h.shown.altitude_sent = 49000.0f; }, {"17"}, {{384, 49000}}},
        {"old-held-at-0", [](IniHarness& h) { h.shown.altitude_sent = 50.0f; }, {"18"}, {{384, 0}}},
        {"new-value", nothing, {"17,12000"}, {{384, 12000}}},
        {"new-no-value-repeats-last", thousand_feet_steps, {"17,12000", "18"}, {{384, 12000}, {384, 12000}}},
    });
}

// Reported values treat any HDGTRK other than 0 tried here, 1 or 2, as flight path angle, while
// the heading knob takes 2 as heading. The two tests have to stay separate for that reason.
TEST(IniInput, VerticalKnob)
{
    // VSDASH at 3 silences the knob only together with flight path angle. With vertical speed the
    // same value still lets relative steps through.
    const Arrange fpa_disabled = [](IniHarness& h) {
        fpa_shown(h);
        h.ini().A320v2_VSDASH = 3;
    };
    run_all({
        {"old-vs-held-at-minus-6000", [](IniHarness& h) {
             vs_shown(h);
             h.shown.vertical_speed = -6000.0f;
         },
         {"22"}, {{386, -6000}}},
        {"old-vs", [](IniHarness& h) {
             vs_shown(h);
             h.shown.vertical_speed = 500.0f;
         },
         {"21", "21"}, {{386, 600}, {386, 700}}},
        {"old-fpa-held-at-9900", [](IniHarness& h) {
             // 9850 plus 100 is 9950, which is held at 9900, and the next step sends the same
             // limit again.
             fpa_shown(h);
             h.shown.fpa = 9850.0f;
         },
         {"21", "21"}, {{387, 9900}, {387, 9900}}},
        {"old-fpa-held-at-minus-9900", [](IniHarness& h) {
             fpa_shown(h);
             h.shown.fpa = -9850.0f;
         },
         {"22"}, {{387, -9900}}},
        {"vs-dashed-relative", nothing, {"21", "22"}, {{394, 0}, {395, 0}}},
        {"fpa-dashed-while-vs-shown", [](IniHarness& h) {
             // The number on show belongs to vertical speed while the aircraft is in flight path
             // angle, so the step is relative.
             vs_shown(h);
             h.ini().A320v2_HDGTRK = 1;
         },
         {"21"}, {{394, 0}}},
        {"fpa-disabled-silent", fpa_disabled, {"21", "22", "21,-2500"}, {}},
        {"vs-window-3-still-steps", [](IniHarness& h) { h.ini().A320v2_VSDASH = 3; }, {"21"}, {{394, 0}}},
        {"new-vs", nothing, {"21,1500", "22,-700"}, {{386, 1500}, {386, -700}}},
        {"new-fpa-hdgtrk-2", [](IniHarness& h) { h.ini().A320v2_HDGTRK = 2; }, {"22,-2500"}, {{387, -2500}}},
    });
}

// A step stays in the kept value, so the next step goes on from it until the
// encoder overwrites it; panel values and relative steps leave it alone.
TEST(IniInput, KeptValues)
{
    const struct {
        const char* id;
        Arrange setup;
        const char* message;
        // A pointer to member lets each row name the kept value it looks at, so one loop serves
        // heading, speed and altitude.
        float ShownValues::*kept;
        float expected;
    } cases[] = {
        {"heading-wrapped", [](IniHarness& h) {
             // The wrapped 1 must be stored, not 361, or the next step would wrap again and send 1
             // a second time.
             heading_shown(h);
             h.shown.heading = 360.0f;
         },
         "3", &ShownValues::heading, 1.0f},
        {"altitude-rounded", thousand_feet_steps, "17", &ShownValues::altitude_sent, 13000.0f},
        {"managed-speed-from-preset", managed_speed_shown, "13", &ShownValues::speed, 251.0f},
        {"panel-value-not-kept", heading_shown, "3,275", &ShownValues::heading, 0.0f},
        {"relative-not-kept", [](IniHarness& h) { h.shown.heading = 100.0f; }, "3",
         &ShownValues::heading, 100.0f},
    };
    for (const auto& c : cases) {
        // A new harness per row, since the kept values are the very thing that carries over from
        // one message to the next.
        IniHarness h;
        c.setup(h);
        h.press(c.message);
        EXPECT_EQ(h.shown.*c.kept, c.expected) << c.id;
    }
}

void exped_as_fd(IniHarness& h)
{
    h.options.EXPEDSTATUS = 1;
}

void exped_as_ls(IniHarness& h)
{
    h.options.EXPEDSTATUS = 2;
}

// EXPEDSTATUS gives the key another job: 1 is the flight director, 2 is LS, 3 is the take-off
// configuration, and 4 does nothing. Without it the A320 sends 413, while both other variants send
// 653 with the value 1.
TEST(IniInput, ExpedKey)
{
    run_all({
        {"exped-a320", nothing, {"54"}, {{413, 0}}},
        {"exped-beluga", beluga, {"54"}, {{653, 1}}},
        {"exped-unnamed-variant", unnamed_variant, {"54"}, {{653, 1}}},
        // The first officer's FD and LS follow through the side synchronisation.
        {"fd-on-captain-only", [](IniHarness& h) {
             // Both directors are on, yet only the captain's off event may go out, and 419 must
             // not appear.
             exped_as_fd(h);
             h.ini().A320v2_FD1 = 1;
             h.ini().A320v2_FD2 = 1;
         },
         {"54"}, {{418, 0}}},
        {"fd-off", exped_as_fd, {"54"}, {{414, 0}}},
        {"ls-on", [](IniHarness& h) {
             exped_as_ls(h);
             h.ini().A320v2_LS1 = 1;
         },
         {"54"}, {{420, 0}}},
        {"ls-off-whatever-side", [](IniHarness& h) {
             // The selected side does not count for this key: the captain's 416 is sent even with
             // the first officer chosen.
             exped_as_ls(h);
             first_officer(h);
         },
         {"54"}, {{416, 0}}},
        {"take-off-config", [](IniHarness& h) { h.options.EXPEDSTATUS = 3; }, {"54"}, {{619, 0}}},
        {"unknown-setting", [](IniHarness& h) { h.options.EXPEDSTATUS = 4; }, {"54"}, {}},
    });
}

// The module has only a toggle: switch and report toggle only when the
// aircraft's increment is the other one.
TEST(IniInput, AltIncrement)
{
    // The state is not updated by the toggle itself, so the switch and the report in one case both
    // still see 1000 and each sends 412.
    const Arrange at_1000 = [](IniHarness& h) { h.ini().A320v2_ALTINC = 1; };
    run_all({
        {"to-100-from-1000", at_1000, {"59", "98"}, {{412, 0}, {412, 0}}},
        {"to-100-at-100", nothing, {"59", "98"}, {}},
        {"to-1000-from-100", nothing, {"60", "99"}, {{412, 0}, {412, 0}}},
        {"to-1000-at-1000", at_1000, {"60", "99"}, {}},
    });
}

// With both sides selected the first officer's event goes first. Its number is the captain's plus
// 13, as in 603 and 616, or 591 and 604. The navaid switches do not count in order: the first
// position sends 1, the middle 0 and the last 2.
TEST(IniInput, EfisControlsBySide)
{
    run_all({
        {"chrono-both", nothing, {"61"}, {{616, 1}, {603, 1}}},
        {"chrono-captain", captain, {"61"}, {{603, 1}}},
        {"chrono-first-officer", first_officer, {"61"}, {{616, 1}}},
        {"filters-captain", captain, {"64", "65", "66", "67", "68"},
         {{591, 1}, {592, 1}, {593, 1}, {594, 1}, {595, 1}}},
        {"filters-first-officer", first_officer, {"64", "65", "66", "67", "68"},
         {{604, 1}, {605, 1}, {606, 1}, {607, 1}, {608, 1}}},
        {"std-pull-push-both", nothing, {"69", "70"}, {{613, 1}, {600, 1}, {614, 1}, {601, 1}}},
        {"baro-unit-both", nothing, {"103", "104"}, {{615, 0}, {602, 0}, {615, 1}, {602, 1}}},
        {"nd-range-ends-captain", captain, {"80", "85"}, {{597, 0}, {597, 5}}},
        {"nd-range-both", nothing, {"82"}, {{610, 2}, {597, 2}}},
        {"navaid-1-positions", first_officer, {"77", "78", "79"}, {{611, 1}, {611, 0}, {611, 2}}},
        {"navaid-2-positions", captain, {"86", "87", "88"}, {{599, 1}, {599, 0}, {599, 2}}},
    });
}

// Each side is set on or off by its own state, the captain's first.
TEST(IniInput, FdAndLsButtons)
{
    // On is 414 and off 418 for the captain, 415 and 419 for the first officer. When the sides
    // differ the button swaps them and does not bring them together: captain on and first officer
    // off gives 418 and 415.
    run_all({
        {"fd-both-off", nothing, {"62"}, {{414, 0}, {415, 0}}},
        {"fd-sides-differ", [](IniHarness& h) { h.ini().A320v2_FD1 = 1; }, {"62"}, {{418, 0}, {415, 0}}},
        {"fd-first-officer-on", [](IniHarness& h) {
             first_officer(h);
             h.ini().A320v2_FD2 = 1;
         },
         {"62"}, {{419, 0}}},
        {"ls-both-on", [](IniHarness& h) {
             h.ini().A320v2_LS1 = 1;
             h.ini().A320v2_LS2 = 1;
         },
         {"63"}, {{420, 0}, {421, 0}}},
        {"ls-captain-off", captain, {"63"}, {{416, 0}}},
    });
}

// Positions 1 to 5 send modes 0 to 4. The sixth depends on the aircraft: the A320 repeats mode 4,
// the two variants have a mode 5, and with the alternate setting the ND function is set instead,
// to 2 for the first officer and to 0 otherwise.
TEST(IniInput, NdModeSelector)
{
    const Arrange alternate_captain = [](IniHarness& h) {
        alternate_nd(h);
        captain(h);
    };
    const Arrange alternate_first_officer = [](IniHarness& h) {
        alternate_nd(h);
        first_officer(h);
    };
    run_all({
        {"positions-1-and-5-both", nothing, {"71", "75"}, {{609, 0}, {596, 0}, {609, 4}, {596, 4}}},
        // The module's ND function is handed back before the mode changes.
        {"alternate-captain", alternate_captain, {"73"}, {{617, 1}, {596, 2}}},
        {"alternate-both", alternate_nd, {"71"}, {{617, 1}, {609, 0}, {596, 0}}},
        {"sixth-a320-is-mode-4", nothing, {"76"}, {{609, 4}, {596, 4}}},
        {"sixth-unnamed-variant-mode-5", unnamed_variant, {"76"}, {{609, 5}, {596, 5}}},
        {"sixth-beluga-captain", [](IniHarness& h) {
             beluga(h);
             captain(h);
         },
         {"76"}, {{596, 5}}},
        {"sixth-alternate-first-officer", alternate_first_officer, {"76"}, {{617, 2}}},
        {"sixth-alternate-captain", alternate_captain, {"76"}, {{617, 0}}},
        {"sixth-alternate-both-variant", [](IniHarness& h) {
             // The alternate setting wins over the variant, so no mode 5 is sent here.
             alternate_nd(h);
             beluga(h);
         },
         {"76"}, {{617, 0}}},
    });
}

// Barometer mode 3 is STD, in which a new setting must not be sent to that side.
void captain_std(IniHarness& h)
{
    h.ini().INI_EFIS_BAROMODE = 3;
}

// The panel's reported setting goes to both barometers, the captain's first;
// a side in STD is left alone.
TEST(IniInput, BaroKnob)
{
    // The event takes sixteenths of a hectopascal: 1013 times 16 is 16208, and 2992 stands for
    // 29.92 inHg, about 1013.2 hPa, which gives 16211. The direction of the code does not matter
    // once a value comes with it.
    run_all({
        {"inhg-both", nothing, {"101,2992"}, {{444, 16211}, {623, 16211}}},
        {"hpa-both", nothing, {"101,1013"}, {{444, 16208}, {623, 16208}}},
        {"down-alike", nothing, {"102,1013"}, {{444, 16208}, {623, 16208}}},
        // Older firmware never reports a setting; 0 hPa must not go out.
        {"older-firmware-nothing", nothing, {"101", "102"}, {}},
        {"last-report-repeats", nothing, {"101,1013", "102"}, {{444, 16208}, {623, 16208}, {444, 16208}, {623, 16208}}},
        {"captain-std", captain_std, {"101,1013"}, {{623, 16208}}},
        {"first-officer-std", [](IniHarness& h) { h.ini().INI_ECAM_BAROMODE = 3; }, {"101,1013"}, {{444, 16208}}},
        {"captain-only-in-std", [](IniHarness& h) {
             // The one side selected is in STD, so nothing remains to be set, and the setting must
             // not fall through to the first officer.
             captain_std(h);
             captain(h);
         },
         {"101,1013"}, {}},
        {"first-officer", first_officer, {"102,1013"}, {{623, 16208}}},
        {"captain", captain, {"101,2992"}, {{444, 16211}}},
    });
}

// One side selected: moved when it differs. Both: both moved when either
// differs, the ND mode the captain's first.
TEST(IniInput, SelectorReports)
{
    // A report gives the position of a switch, so it is compared with the state and sends nothing
    // when they agree. Unlike the selector keys, an ND mode report does not hand back the ND
    // function first. The range, the unit and the navaids go to the first officer first.
    run_all({
        {"nd-mode-both-one-differs", [](IniHarness& h) { h.ini().INI_ECAM_NDMODE = 2; }, {"950"},
         {{596, 0}, {609, 0}}},
        {"nd-mode-both-agree", nothing, {"950"}, {}},
        {"nd-mode-first-officer-differs", [](IniHarness& h) {
             first_officer(h);
             h.ini().INI_ECAM_NDMODE = 2;
         },
         {"950"}, {{609, 0}}},
        {"nd-mode-first-officer-agrees", [](IniHarness& h) {
             // The captain's side differs, but only the first officer's is selected and that one
             // already has mode 0.
             first_officer(h);
             h.ini().INI_EFIS_NDMODE = 2;
         },
         {"950"}, {}},
        {"nd-mode-no-nd-function", alternate_nd, {"952"}, {{596, 2}, {609, 2}}},
        {"baro-unit-both", [](IniHarness& h) { h.ini().INI_EFIS_HGHPA = 1; }, {"94"}, {{615, 0}, {602, 0}}},
        {"baro-unit-captain", captain, {"95"}, {{602, 1}}},
        {"nd-range-both", [](IniHarness& h) { h.ini().INI_EFIS_NDRANGE = 5; }, {"965"}, {{610, 5}, {597, 5}}},
        {"nd-range-captain-agrees", [](IniHarness& h) {
             captain(h);
             h.ini().INI_EFIS_NDRANGE = 2;
         },
         {"962"}, {}},
        {"navaid-1-first-position", nothing, {"970"}, {{611, 1}, {598, 1}}},
        {"navaid-1-second-position-agrees", nothing, {"971"}, {}},
        {"navaid-2-captain-differs", captain, {"982"}, {{599, 2}}},
        {"navaid-2-both-one-differs", [](IniHarness& h) { h.ini().INI_ECAM_NAVAID2 = 2; }, {"981"},
         {{612, 0}, {599, 0}}},
    });
}

TEST(IniInput, SixthNdModeReport)
{
    run_all({
        {"a320-nothing", nothing, {"955"}, {}},
        {"variant-both", unnamed_variant, {"955"}, {{596, 5}, {609, 5}}},
        {"variant-both-one-differs", [](IniHarness& h) {
             // The captain already has mode 5. The first officer does not, so both are sent, the
             // captain's included.
             beluga(h);
             h.ini().INI_EFIS_NDMODE = 5;
         },
         {"955"}, {{596, 5}, {609, 5}}},
        {"variant-captain-agrees", [](IniHarness& h) {
             beluga(h);
             captain(h);
             h.ini().INI_EFIS_NDMODE = 5;
         },
         {"955"}, {}},
        {"alternate-first-officer", [](IniHarness& h) {
             // The function stands at 1 and the first officer's sixth position asks for 2, so it
             // is moved.
             alternate_nd(h);
             first_officer(h);
             h.ini().INI_ND = 1;
         },
         {"955"}, {{617, 2}}},
        {"alternate-first-officer-in-place", [](IniHarness& h) {
             alternate_nd(h);
             first_officer(h);
             h.ini().INI_ND = 2;
         },
         {"955"}, {}},
        {"alternate-both-variant", [](IniHarness& h) {
             // Both sides ask for 0, as the captain alone does, and the variant's mode 5 is left
             // out.
             alternate_nd(h);
             beluga(h);
             h.ini().INI_ND = 1;
         },
         {"955"}, {{617, 0}}},
        {"alternate-captain-in-place", [](IniHarness& h) {
             // INI_ND is not touched, and its starting value of 0 is already what the captain's
             // position asks for.
             alternate_nd(h);
             captain(h);
         },
         {"955"}, {}},
    });
}

}  // namespace
}  // namespace skarveld::test
