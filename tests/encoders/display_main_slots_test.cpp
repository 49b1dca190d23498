/*
 * Checks send_output_slots in two tables and three tests of their own. The first table compares
 * the commands and the last-sent copy after one run, including copies that a mode change
 * deliberately overwrites so that the value counts as unsent. The second checks the ShownValues
 * fields that the same run updates. The single tests cover retries, the altitude releasing later
 * slots, and the limits of the scanned range. The fixture holds the state, so marks and
 * alt_sent_init carry over between calls of send() within a test.
 */
#include "hardware/display_main_slots.h"

#include <gtest/gtest.h>

#include "encoder_harness.h"
#include "support/recording_sink.h"

namespace skarveld::test {
namespace {

using namespace out_slot;

// A display as a profile derives it: knots, HDG-V/S, every window with a value.
constexpr OutputSlots kShown = {250, 78, 90, 10000, 1200, -3000, 0, 0, 0, 0, 0,
                                0,   0,  0,  0,     0,    0,     0, 0, 0, 100, 0};

// Trailing fields may be left out and then take their defaults. A slot that appears in neither
// changed nor forgotten must come out of the run with its last-sent value untouched, because the
// whole array is compared.
struct Case {
    const char* id;
    SlotValues settled;  // shown and already sent
    SlotValues changed;  // in the model but not sent yet
    const char* sent;    // the commands of the run, joined
    // Changed slots that must stay due; -1 matches none. Writing {} here to reach a later field
    // gives {0, 0} instead of the default, which names slot 0, speed. A row that changes speed and
    // expects it marked must therefore leave this field out or write {-1, -1}.
    std::array<int, 2> unmarked = {-1, -1};
    // A copy set to such a value differs from the model again, so the number is sent anew once its
    // window can show it. For example, speed dashes set the copies of speed and mach to 999.
    SlotValues forgotten = {};  // slot and the value its last-sent copy then holds
    // A mask of the window permissions. It holds back the value slots only: with 0, speed_dashes
    // going back to 0 still sends S250.
    int permissions = kAllGranted;
    // 0 stands for the time before the first altitude, when the value, dash, dot and format slots
    // wait, while the lamps and the altitude step go out.
    int alt_sent_init = 1;
};

// The rows show how vs_mode is read: 0 gives a value, 1 dashes, 3 only w, and an unknown 7 counts
// as a value. Mode 2 sends w with V1200, or W with F-3000 when trk_fpa_mode is 1. A negative
// altitude is the one change that is marked without any command, so it is not tried again. A step
// of 500 sends nothing either but stays due, as only 100 and 1000 have a command. An
// altitude_managed of 5 turns the dot off, like 0.
constexpr Case kCases[] = {
    {"speed", {}, {{{speed, 251}}}, "S251,"},
    {"speed-waits-permission", {}, {{{speed, 251}}}, "", {speed, -1}, {}, kAllGranted & ~kSpd},
    {"speed-waits-dashes", {{{speed_dashes, 1}}}, {{{speed, 251}}}, "", {speed, -1}},
    {"speed-waits-mach", {{{is_mach, 1}}}, {{{speed, 251}}}, "", {speed, -1}},
    {"speed-waits-altitude", {}, {{{speed, 251}}}, "", {speed, -1}, {}, kAllGranted, 0},
    {"mach", {{{is_mach, 1}}}, {{{mach, 80}}}, "M80,"},
    {"mach-waits-knots", {}, {{{mach, 80}}}, "", {mach, -1}},
    {"mach-waits-permission", {{{is_mach, 1}}}, {{{mach, 80}}}, "", {mach, -1}, {},
     kAllGranted & ~kMach},
    {"heading-360-as-0", {}, {{{heading, 360}}}, "H0,"},
    {"heading-waits-dashes", {{{heading_dashes, 1}}}, {{{heading, 91}}}, "", {heading, -1}},
    {"heading-waits-permission", {}, {{{heading, 91}}}, "", {heading, -1}, {},
     kAllGranted & ~kHdg},
    {"altitude-before-the-others", {}, {{{altitude, 12000}}}, "A12000,", {}, {}, kAllGranted, 0},
    {"altitude-waits-permission", {}, {{{altitude, 12000}}}, "", {altitude, -1}, {},
     kAllGranted & ~kAlt},
    {"altitude-negative-marked-unsent", {}, {{{altitude, -100}}}, ""},
    {"vs", {}, {{{vertical_speed, -1500}}}, "V-1500,"},
    {"vs-in-mode-2", {{{vs_mode, 2}}}, {{{vertical_speed, 800}}}, "V800,"},
    {"vs-waits-dashes", {{{vs_mode, 1}}}, {{{vertical_speed, 800}}}, "", {vertical_speed, -1}},
    {"vs-waits-disabled", {{{vs_mode, 3}}}, {{{vertical_speed, 800}}}, "", {vertical_speed, -1}},
    {"vs-waits-trk-fpa", {{{trk_fpa_mode, 1}}}, {{{vertical_speed, 800}}}, "",
     {vertical_speed, -1}},
    {"vs-waits-permission", {}, {{{vertical_speed, 800}}}, "", {vertical_speed, -1}, {},
     kAllGranted & ~kVs},
    {"fpa", {{{trk_fpa_mode, 1}}}, {{{fpa, -2500}}}, "F-2500,"},
    {"fpa-in-mode-2", {{{trk_fpa_mode, 1}, {vs_mode, 2}}}, {{{fpa, -2500}}}, "F-2500,"},
    {"fpa-waits-hdg-vs", {}, {{{fpa, -2500}}}, "", {fpa, -1}},
    {"fpa-waits-dashes", {{{trk_fpa_mode, 1}, {vs_mode, 1}}}, {{{fpa, -2500}}}, "", {fpa, -1}},
    {"fpa-waits-permission", {{{trk_fpa_mode, 1}}}, {{{fpa, -2500}}}, "", {fpa, -1}, {},
     kAllGranted & ~kFpa},
    {"speed-dashes-knots", {}, {{{speed_dashes, 1}}}, "i,d,", {}, {{{speed, 999}, {mach, 999}}}},
    {"speed-dashes-mach", {{{is_mach, 1}}}, {{{speed_dashes, 1}}}, "i,D,", {},
     {{{speed, 999}, {mach, 999}}}},
    {"speed-value-knots", {{{speed_dashes, 1}}}, {{{speed_dashes, 0}}}, "I,S250,", {},
     {{{speed, 999}}}},
    {"speed-value-mach", {{{speed_dashes, 1}, {is_mach, 1}}}, {{{speed_dashes, 0}}}, "I,M78,",
     {}, {{{speed, 999}}}},
    {"speed-value-ignores-permission", {{{speed_dashes, 1}}}, {{{speed_dashes, 0}}}, "I,S250,",
     {}, {{{speed, 999}}}, 0},
    {"speed-dashes-wait-altitude", {}, {{{speed_dashes, 1}}}, "", {speed_dashes, -1}, {},
     kAllGranted, 0},
    {"heading-dashes", {}, {{{heading_dashes, 1}}}, "o,h,"},
    {"heading-value", {{{heading_dashes, 1}}}, {{{heading_dashes, 0}}}, "O,H90,"},
    {"vs-mode-disabled", {}, {{{vs_mode, 3}}}, "w,"},
    {"vs-mode-2-hdg-vs", {}, {{{vs_mode, 2}}}, "w,V1200,"},
    {"vs-mode-2-trk-fpa", {{{trk_fpa_mode, 1}}}, {{{vs_mode, 2}}}, "W,F-3000,"},
    {"vs-mode-dashes-vs", {}, {{{vs_mode, 1}}}, "w,v,", {},
     {{{vertical_speed, 999}, {fpa, 999}}}},
    {"vs-mode-dashes-fpa", {{{trk_fpa_mode, 1}}}, {{{vs_mode, 1}}}, "w,f,", {},
     {{{vertical_speed, 999}, {fpa, 999}}}},
    {"vs-mode-value-vs", {{{vs_mode, 1}}}, {{{vs_mode, 0}}}, "W,V1200,", {}, {{{fpa, 999}}}},
    {"vs-mode-value-fpa", {{{vs_mode, 1}, {trk_fpa_mode, 1}}}, {{{vs_mode, 0}}}, "W,F-3000,", {},
     {{{vertical_speed, 999}}}},
    {"vs-mode-unknown-as-value", {{{vs_mode, 1}}}, {{{vs_mode, 7}}}, "W,V1200,", {},
     {{{fpa, 999}}}},
    {"speed-dot-on", {}, {{{speed_managed, 1}}}, "z,"},
    {"speed-dot-off", {{{speed_managed, 1}}}, {{{speed_managed, 0}}}, "x,"},
    {"heading-dot-on", {}, {{{heading_managed, 1}}}, "m,"},
    {"heading-dot-off", {{{heading_managed, 1}}}, {{{heading_managed, 0}}}, "s,"},
    {"altitude-dot-on", {}, {{{altitude_managed, 1}}}, "a,"},
    {"altitude-dot-other-value-off", {}, {{{altitude_managed, 5}}}, "q,"},
    {"dot-waits-altitude", {}, {{{speed_managed, 1}}}, "", {speed_managed, -1}, {},
     kAllGranted, 0},
    {"mach-with-dashes", {{{speed_dashes, 1}}}, {{{is_mach, 1}}}, "i,D,", {},
     {{{speed, 999}, {mach, 999}}}},
    {"mach-with-value", {}, {{{is_mach, 1}}}, "I,M78,", {}, {{{speed, 999}}}},
    {"knots-with-value-forgets-mach", {{{is_mach, 1}}}, {{{is_mach, 0}}}, "I,S250,", {},
     {{{mach, 999}}}},
    {"trk-in-mode-2", {{{vs_mode, 2}}}, {{{trk_fpa_mode, 1}}}, "W,", {}, {{{fpa, 9999}}}},
    {"hdg-in-mode-2", {{{vs_mode, 2}, {trk_fpa_mode, 1}}}, {{{trk_fpa_mode, 0}}}, "w,", {},
     {{{vertical_speed, 9999}}}},
    {"trk-with-dashes", {{{vs_mode, 1}}}, {{{trk_fpa_mode, 1}}}, "w,f,", {},
     {{{vertical_speed, 999}, {fpa, 999}}}},
    {"trk-with-value", {}, {{{trk_fpa_mode, 1}}}, "W,F-3000,", {}, {{{vertical_speed, 999}}}},
    {"hdg-with-value", {{{trk_fpa_mode, 1}}}, {{{trk_fpa_mode, 0}}}, "W,V1200,", {},
     {{{fpa, 999}}}},
    {"trk-waits-altitude", {}, {{{trk_fpa_mode, 1}}}, "", {trk_fpa_mode, -1}, {}, kAllGranted,
     0},
    {"ap1-on", {}, {{{ap1, 1}}}, "P,"},
    {"ap1-off", {{{ap1, 1}}}, {{{ap1, 0}}}, "p,"},
    {"ap2-on", {}, {{{ap2, 1}}}, "U,"},
    {"athr-on", {}, {{{athr, 1}}}, "T,"},
    {"loc-on", {}, {{{loc, 1}}}, "L,"},
    {"exped-on", {}, {{{exped, 1}}}, "E,"},
    {"appr-on", {}, {{{appr, 1}}}, "R,"},
    {"appr-off", {{{appr, 1}}}, {{{appr, 0}}}, "r,"},
    {"lamps-do-not-wait", {}, {{{ap2, 1}, {loc, 1}}}, "U,L,", {}, {}, 0, 0},
    {"step-1000", {}, {{{alt_increment, 1000}}}, "B1000,", {}, {}, 0, 0},
    {"step-100", {{{alt_increment, 1000}}}, {{{alt_increment, 100}}}, "B100,"},
    {"step-500-waits", {}, {{{alt_increment, 500}}}, "", {alt_increment, -1}},
    {"slot-order", {}, {{{appr, 1}, {speed, 251}, {altitude, 9000}}}, "S251,A9000,R,"},
};

// Model and last-sent copy start equal, so send() is silent until a test changes a slot, and the
// commands seen come from that change alone.
class OutputSlotsTest : public ::testing::Test {
protected:
    OutputSlots output = kShown;
    OutputSlots old_output = kShown;
    SendPermissions permissions;
    int alt_sent_init = 1;
    ShownValues shown;
    RecordingSink panel;

    // Scans every slot below all_on unless a test passes its own range.
    void send(ScanRange range = {0, all_on})
    {
        // Built anew for each call around the fixture's members, which is where the marks and the
        // altitude flag live on. The 0.0f is the figure that ends up in vertical_speed_at_angle;
        // it does not affect the commands checked here.
        OutputRun run{output, old_output, permissions, alt_sent_init, shown, 0.0f, panel};
        send_output_slots(run, range);
    }
};

TEST_F(OutputSlotsTest, EachRowSendsMarksAndForgetsAsItsConditionsSay)
{
    for (const Case& c : kCases) {
        output = kShown;
        assign(output, c.settled);
        // Taken after settled and before changed, so that only the changed slots are due.
        old_output = output;
        assign(output, c.changed);
        permissions = permissions_of(c.permissions);
        alt_sent_init = c.alt_sent_init;
        // The panel is shared by all rows, so commands of the previous row would otherwise be
        // counted again.
        panel.commands.clear();

        // The expected copy is worked out from the row before the run, since the run itself writes
        // to old_output.
        OutputSlots expected = old_output;
        for (const SlotValue& v : c.changed) {
            const bool unmarked = v.slot == c.unmarked[0] || v.slot == c.unmarked[1];
            if (v.slot >= 0 && !unmarked) {
                expected[static_cast<std::size_t>(v.slot)] = v.value;
            }
        }
        // Comes after the marks, as a run may mark one slot and overwrite the copy of another. In
        // the row mach-with-value, is_mach ends as 1 and speed as 999, although the model still
        // holds 250.
        assign(expected, c.forgotten);

        send();

        EXPECT_EQ(panel.commands, commands_of(c.sent)) << c.id;
        EXPECT_EQ(old_output, expected) << c.id;
    }
}

// Shows both sides of marking: what went out is not repeated, and what could not go is tried again
// without a new change in the model.
TEST_F(OutputSlotsTest, AnUnmarkedSlotIsTriedAgainInEveryRunUntilItCanGo)
{
    output[alt_increment] = 500;
    for (int run = 0; run < 3; ++run) {
        send();
    }
    EXPECT_TRUE(panel.commands.empty());
    // Still the 100 from kShown; had 500 been marked, the slot would no longer be due.
    EXPECT_EQ(old_output[alt_increment], 100);

    permissions.SPD_send = 0;
    output[alt_increment] = 1000;
    output[speed] = 260;
    send();
    send();
    // Two runs but one B1000: the step was marked by the first, while speed 260 was held back in
    // both for want of permission.
    EXPECT_EQ(panel.commands, commands_of("B1000,"));

    permissions.SPD_send = 1;
    send();
    // The commands were not cleared, so the list shows S260 following as soon as the permission is
    // back, with the model unchanged.
    EXPECT_EQ(panel.commands, commands_of("B1000,S260,"));
}

// Speed lies before the altitude in the scan and vertical speed after it. In the first run speed
// is therefore passed over while the flag is still 0, and V900 goes out once the altitude has set
// it. S251 needs a second run.
TEST_F(OutputSlotsTest, TheAltitudeLetsTheLaterSlotsOfTheSameRunOut)
{
    alt_sent_init = 0;
    output[speed] = 251;
    output[altitude] = 12000;
    output[vertical_speed] = 900;
    send();
    EXPECT_EQ(panel.commands, commands_of("A12000,V900,"));
    // The run writes the flag back to the caller, which is what lets the next call send the speed.
    EXPECT_EQ(alt_sent_init, 1);
    send();
    EXPECT_EQ(panel.commands, commands_of("A12000,V900,S251,"));
}

// Speed is due as well but lies outside the range, so it must be neither sent nor marked.
TEST_F(OutputSlotsTest, OnlyTheScannedRangeGoesOut)
{
    output[all_on] = 1;
    output[speed] = 251;
    // The end is exclusive, so this range covers exactly one slot.
    send({all_on, all_on + 1});
    EXPECT_EQ(panel.commands, commands_of("i,o,y,w,N,"));
    EXPECT_EQ(old_output[speed], 250);
    EXPECT_EQ(old_output[all_on], 1);
}

// The values the profiles step from follow what the panel shows.
struct ShownCase {
    const char* id;
    SlotValues settled;
    SlotValues changed;
    // Pairs of a ShownValues member and the value it must hold after the run. Unused entries have
    // a null member pointer and are skipped, and fields not listed are not checked.
    std::array<std::pair<float ShownValues::*, float>, 3> floats;
    std::array<std::pair<int ShownValues::*, int>, 2> flags;
};

using S = ShownValues;
// trk_fpa_mode decides which fields follow: a heading of 91 goes to heading and heading_or_track,
// but with the mode at 1 to track and heading_or_track. An altitude of -100 reaches altitude_sent
// only, and altitude, the base for stepping, stays at 0. Turning vs_mode to 2 updates
// vertical_speed to 1200 but leaves vertical_speed_now at its mark of 5, while dashes set it to 0.
constexpr ShownCase kShownCases[] = {
    {"speed", {}, {{{speed, 251}}}, {{{&S::speed, 251}}}, {}},
    {"mach", {{{is_mach, 1}}}, {{{mach, 80}}}, {{{&S::mach, 80}}}, {}},
    {"heading", {}, {{{heading, 91}}}, {{{&S::heading, 91}, {&S::heading_or_track, 91}, {&S::track, 0}}}, {}},
    {"track", {{{trk_fpa_mode, 1}}}, {{{heading, 91}}},
     {{{&S::track, 91}, {&S::heading_or_track, 91}, {&S::heading, 0}}}, {}},
    {"altitude", {}, {{{altitude, 12000}}}, {{{&S::altitude_sent, 12000}, {&S::altitude, 12000}}}, {}},
    {"negative-altitude-keeps-the-stepping-base", {}, {{{altitude, -100}}},
     {{{&S::altitude_sent, -100}, {&S::altitude, 0}}}, {}},
    {"vs", {}, {{{vertical_speed, -700}}},
     {{{&S::vertical_speed, -700}, {&S::vertical_speed_now, -700}, {&S::fpa_now, 0}}}, {}},
    {"fpa", {{{trk_fpa_mode, 1}}}, {{{fpa, -2550}}},
     {{{&S::fpa, -2550}, {&S::fpa_now, -2550}, {&S::vertical_speed_at_angle, -800}}}, {}},
    {"speed-dashes", {}, {{{speed_dashes, 1}}}, {}, {{{&S::speed_shown, 0}}}},
    {"speed-value", {{{speed_dashes, 1}}}, {{{speed_dashes, 0}}}, {{{&S::speed, 250}}}, {{{&S::speed_shown, 1}}}},
    {"mach-value", {{{speed_dashes, 1}, {is_mach, 1}}}, {{{speed_dashes, 0}}}, {{{&S::mach, 78}}},
     {{{&S::mach_shown, 1}}}},
    {"heading-dashes", {}, {{{heading_dashes, 1}}}, {}, {{{&S::heading_shown, 0}, {&S::track_shown, 0}}}},
    {"heading-value", {{{heading_dashes, 1}}}, {{{heading_dashes, 0}}},
     {{{&S::heading, 90}, {&S::heading_or_track, 90}}}, {{{&S::heading_shown, 1}, {&S::track_shown, 1}}}},
    {"vs-mode-2-keeps-the-window-kind", {}, {{{vs_mode, 2}}},
     {{{&S::vertical_speed, 1200}, {&S::vertical_speed_now, 5}}}, {{{&S::vertical_speed_shown, 1}}}},
    {"vs-dashes", {}, {{{vs_mode, 1}}}, {{{&S::vertical_speed_now, 0}, {&S::fpa_now, 0}}},
     {{{&S::vertical_speed_shown, 0}}}},
    {"fpa-dashes", {{{trk_fpa_mode, 1}}}, {{{vs_mode, 1}}}, {}, {{{&S::fpa_shown, 0}}}},
    {"vs-value", {{{vs_mode, 1}}}, {{{vs_mode, 0}}},
     {{{&S::vertical_speed, 1200}, {&S::vertical_speed_now, 1200}, {&S::fpa_now, 0}}},
     {{{&S::vertical_speed_shown, 1}}}},
    {"trk-switch", {}, {{{trk_fpa_mode, 1}}}, {{{&S::track, 90}, {&S::fpa_now, -3000}, {&S::vertical_speed_now, 0}}},
     {{{&S::fpa_shown, 1}}}},
    {"hdg-switch", {{{trk_fpa_mode, 1}}}, {{{trk_fpa_mode, 0}}},
     {{{&S::heading, 90}, {&S::vertical_speed_now, 1200}, {&S::fpa_now, 0}}}, {{{&S::vertical_speed_shown, 1}}}},
};

TEST_F(OutputSlotsTest, ShownValuesFollowWhatWasSent)
{
    for (const ShownCase& c : kShownCases) {
        output = kShown;
        assign(output, c.settled);
        old_output = output;
        assign(output, c.changed);
        // A fresh object for each row, so values left by an earlier row cannot satisfy a later
        // one.
        shown = ShownValues{};
        // Marks that the case expects unchanged.
        shown.vertical_speed_now = 5.0f;
        // 7 is neither 0 nor 1, so a flag expected as 0 or 1 passes only if the run really wrote
        // it.
        shown.vertical_speed_shown = 7;
        shown.fpa_shown = 7;
        shown.speed_shown = 7;
        shown.mach_shown = 7;
        shown.heading_shown = 7;
        shown.track_shown = 7;

        // Built by hand rather than through send(), because the fpa row needs a figure other than
        // 0 to find again in vertical_speed_at_angle.
        OutputRun run{output, old_output, permissions, alt_sent_init, shown, -800.0f, panel};
        send_output_slots(run, {0, all_on});

        for (const auto& [field, value] : c.floats) {
            // Reading through a null member pointer is undefined, so the unused entries have to be
            // skipped.
            if (field != nullptr) {
                EXPECT_EQ(shown.*field, value) << c.id;
            }
        }
        for (const auto& [field, value] : c.flags) {
            if (field != nullptr) {
                EXPECT_EQ(shown.*field, value) << c.id;
            }
        }
    }
}

}  // namespace
}  // namespace skarveld::test
